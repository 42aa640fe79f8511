kolbi-tape 1
level 7
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down up
1623 key-up up
2685 key-down down
2734 key-up down
3038 key-down right
3147 key-down down
3239 key-up right
3239 key-up down
8185 key-down left
8188 key-up left
8560 key-down down
8669 key-down left
8693 key-up left
8693 key-up down
end finished time 10738 energy 185240 lives 5
