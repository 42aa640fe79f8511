kolbi-tape 1
level 16
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
2333 key-down left
2431 key-up left
2642 key-down up
2751 key-down left
2835 key-up left
2835 key-up up
3191 key-down down
3239 key-up down
3544 key-down right
3653 key-down down
3744 key-up right
3744 key-up down
5523 key-down left
5562 key-up left
5876 key-down down
5985 key-down left
6067 key-up left
6067 key-up down
7151 key-down up
7178 key-up up
7504 key-down right
7613 key-down up
7683 key-up right
7683 key-up up
9461 key-down left
9501 key-up left
9814 key-down up
9923 key-down left
10006 key-up left
10006 key-up up
10363 key-down down
10410 key-up down
10716 key-down right
10825 key-down down
10915 key-up right
10915 key-up down
end finished time 12223 energy 182440 lives 5
