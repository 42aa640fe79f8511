kolbi-tape 1
level 18
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
end finished time 7328 energy 175040 lives 5
