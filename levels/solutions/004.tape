kolbi-tape 1
level 4
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
3741 key-down left
3744 key-up left
4138 key-down up
4247 key-down left
4249 key-up left
4249 key-up up
end finished time 6283 energy 193280 lives 5
