kolbi-tape 1
level 31
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
3058 key-down left
3159 key-up left
3367 key-down up
3476 key-down left
3563 key-up left
3563 key-up up
4268 key-down down
4270 key-up down
4665 key-down left
4774 key-down down
4775 key-up left
4775 key-up down
6204 key-down right
6290 key-up right
6513 key-down up
6622 key-down right
6694 key-up right
6694 key-up up
7436 key-down down
7502 key-up down
7789 key-down right
7898 key-down down
7906 key-up right
7906 key-up down
9328 key-down left
9421 key-up left
9615 key-down up
9724 key-down left
9724 key-up up
9825 key-up left
10472 key-down down
10532 key-up down
10803 key-down left
10912 key-down down
10936 key-up left
10936 key-up down
12364 key-down right
12451 key-up right
12695 key-down up
12804 key-down right
12855 key-up right
12855 key-up up
end finished time 13729 energy 179560 lives 5
