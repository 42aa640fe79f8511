kolbi-tape 1
level 17
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
3059 key-down left
3138 key-up left
3368 key-down up
3477 key-down left
3542 key-up left
3542 key-up up
3873 key-down down
3946 key-up down
4204 key-down right
4350 key-up right
4357 key-down down
4451 key-up down
4709 key-down left
4754 key-up left
5040 key-down up
5149 key-down left
5158 key-up left
5158 key-up up
5523 key-down down
5562 key-up down
5919 key-down right
6007 key-down down
6067 key-up right
6067 key-up down
7547 key-down left
7582 key-up left
7878 key-down down
7986 key-up down
7987 key-down left
8087 key-up left
8735 key-down up
8794 key-up up
9022 key-down left
9131 key-down up
9198 key-up left
9198 key-up up
9967 key-down right
10006 key-up right
10320 key-down down
10429 key-down right
10511 key-up right
10511 key-up down
end finished time 11233 energy 175960 lives 5
