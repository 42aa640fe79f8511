kolbi-tape 1
level 81
seed 3929580112
expert-mode on
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
2685 key-down left
2734 key-up left
3060 key-down up
3169 key-down left
3239 key-up left
3239 key-up up
4071 key-down right
4093 key-down down
4148 key-up down
4225 key-down down
4249 key-up right
4249 key-up down
4489 key-down up
4552 key-up up
4555 key-down down
4653 key-up down
6337 key-down left
6370 key-up left
6712 key-down down
6875 key-up down
6887 key-down left
6976 key-up left
7437 key-down left
7459 key-up left
7635 key-down left
7683 key-up left
7745 key-down right
7784 key-up right
8845 key-down left
8867 key-up left
9087 key-down left
9097 key-up left
9109 key-down right
9110 key-up right
9131 key-down right
9131 key-down up
9198 key-up right
9501 key-up up
10187 key-down down
10208 key-up down
10495 key-down right
10511 key-up right
10517 key-down left
10540 key-up left
10540 key-down right
10612 key-up right
10671 key-down down
10713 key-up down
end finished time 12718 energy 170400 lives 7
