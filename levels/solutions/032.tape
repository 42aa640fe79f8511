kolbi-tape 1
level 32
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
3037 key-down left
3138 key-up left
3346 key-down up
3455 key-down left
3542 key-up left
3542 key-up up
4247 key-down down
4249 key-up down
4644 key-down right
4753 key-down down
4754 key-up right
4754 key-up down
6535 key-down left
6572 key-up left
6888 key-down down
6997 key-down left
7077 key-up left
7077 key-up down
8823 key-down up
8895 key-up up
9132 key-down right
9241 key-down up
9299 key-up right
9299 key-up up
10363 key-down left
10410 key-up left
10716 key-down up
10825 key-down left
10915 key-up left
10915 key-up up
11265 key-down down
11319 key-up down
11618 key-down right
11723 key-up right
11727 key-down down
11824 key-up down
12079 key-down left
12127 key-up left
12410 key-down up
12519 key-down left
12531 key-up left
12531 key-up up
end finished time 13708 energy 180160 lives 5
