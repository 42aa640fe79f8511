kolbi-tape 1
level 10
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down down
1623 key-up down
2685 key-down up
2734 key-up up
3038 key-down right
3147 key-down up
3239 key-up right
3239 key-up up
7481 key-down left
7582 key-up left
7768 key-down down
7877 key-down left
7885 key-up left
7885 key-up down
8933 key-down up
8996 key-up up
9286 key-down right
9395 key-down up
9400 key-up right
9400 key-up up
9791 key-down left
9804 key-up left
10188 key-down up
10297 key-down left
10309 key-up left
10309 key-up up
end finished time 13708 energy 179760 lives 5
