kolbi-tape 1
level 1
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
end finished time 6283 energy 193600 lives 5
