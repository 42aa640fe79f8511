kolbi-tape 1
level 57
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down left
1623 key-up left
3037 key-down right
3138 key-up right
3346 key-down down
3455 key-down right
3542 key-up right
3542 key-up down
3895 key-down up
3946 key-up up
4248 key-down right
4350 key-up right
4357 key-down up
4451 key-up up
7877 key-down left
7885 key-up left
8274 key-down down
8383 key-down left
8390 key-up left
8390 key-up down
8735 key-down up
8794 key-up up
9088 key-down left
9197 key-down up
9198 key-up left
9198 key-up up
11639 key-down right
11723 key-up right
11970 key-down down
12079 key-down right
12127 key-up right
12127 key-up down
12519 key-down up
12531 key-up up
12916 key-down right
13025 key-down up
13036 key-up right
13036 key-up up
14433 key-down left
14450 key-up left
14830 key-down down
14939 key-down left
14955 key-up left
14955 key-up down
15357 key-down up
15359 key-up up
15732 key-down left
15841 key-down up
15864 key-up left
15864 key-up up
18657 key-down right
18692 key-up right
19032 key-down down
19141 key-down right
19197 key-up right
19197 key-up down
19581 key-down up
19601 key-up up
19956 key-down right
20065 key-down up
20106 key-up right
20106 key-up up
end finished time 22618 energy 163240 lives 5
