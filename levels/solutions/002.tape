kolbi-tape 1
level 2
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
end finished time 6778 energy 192320 lives 5
