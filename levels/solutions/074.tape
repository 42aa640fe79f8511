kolbi-tape 1
level 74
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
1650 key-down left
1745 key-up left
1959 key-down up
2068 key-down left
2149 key-up left
2149 key-up up
2508 key-down down
2553 key-up down
2861 key-down right
2970 key-down down
3058 key-down left
3058 key-up right
3058 key-up down
3159 key-up left
3367 key-down up
3476 key-down left
3563 key-up left
3563 key-up up
3564 key-down down
3664 key-up down
3873 key-down right
3982 key-down down
4068 key-up right
4068 key-up down
4070 key-down left
4169 key-up left
4379 key-down up
4488 key-down left
4573 key-up left
4573 key-up up
4576 key-down down
4674 key-up down
4885 key-down right
4994 key-down down
5078 key-up right
5078 key-up down
6490 key-down left
6492 key-up left
6887 key-down left
6997 key-up left
7392 key-down right
7603 key-up right
7788 key-down space
7789 key-up space
10010 key-down left
10027 key-up left
10385 key-down down
10494 key-down left
10532 key-up left
10532 key-up down
10890 key-down up
10936 key-up up
11243 key-down right
11352 key-down up
11441 key-up right
11441 key-up up
11484 key-down left
11542 key-up left
11815 key-down down
11924 key-down left
11946 key-up left
11946 key-up down
12298 key-down up
12350 key-up up
12629 key-down right
12738 key-down up
12754 key-up right
12754 key-up up
end finished time 13729 energy 181360 lives 5
