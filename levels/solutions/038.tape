kolbi-tape 1
level 38
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down up
1623 key-up up
3037 key-down down
3138 key-up down
3346 key-down right
3455 key-down down
3542 key-up right
3542 key-up down
9175 key-down left
9198 key-up left
9550 key-down down
9659 key-down left
9703 key-up left
9703 key-up down
end finished time 12223 energy 182800 lives 5
