kolbi-tape 1
level 87
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
end finished time 5315 energy 193920 lives 5
