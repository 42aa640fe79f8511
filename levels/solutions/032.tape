kolbi-tape 1
level 32
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
3036 key-down left
3137 key-up left
3345 key-down up
3454 key-down left
3541 key-up left
3541 key-up up
4246 key-down down
4248 key-up down
4643 key-down right
4752 key-down down
4753 key-up right
4753 key-up down
6534 key-down left
6571 key-up left
6887 key-down down
6996 key-down left
7076 key-up left
7076 key-up down
8822 key-down up
8894 key-up up
9131 key-down right
9240 key-down up
9298 key-up right
9298 key-up up
10362 key-down left
10409 key-up left
10715 key-down up
10824 key-down left
10914 key-up left
10914 key-up up
11264 key-down down
11318 key-up down
11617 key-down right
11722 key-up right
11726 key-down down
11823 key-up down
12078 key-down left
12126 key-up left
12409 key-down up
12518 key-down left
12530 key-up left
12530 key-up up
end finished time 13707 energy 180160 lives 5
