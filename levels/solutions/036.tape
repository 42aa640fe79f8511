kolbi-tape 1
level 36
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
1980 key-down left
2026 key-up left
2333 key-down up
2442 key-down left
2531 key-up left
2531 key-up up
2904 key-down down
2935 key-up down
3257 key-down right
3366 key-down down
3432 key-up right
3440 key-up down
3829 key-down up
3938 key-down left
3945 key-up left
3945 key-up up
3960 key-down down
4046 key-up down
4269 key-down right
4378 key-down down
4450 key-up right
4450 key-up down
4840 key-down left
4854 key-up left
5237 key-down down
5346 key-down left
5359 key-up left
5359 key-up down
5720 key-down up
5763 key-up up
6073 key-down right
6182 key-down up
6268 key-up right
6268 key-up up
6666 key-down left
6672 key-up left
7041 key-down down
7150 key-down left
7177 key-up left
7177 key-up down
7546 key-down up
7581 key-up up
7899 key-down right
8008 key-down up
8086 key-up right
8086 key-up up
8470 key-down left
8490 key-up left
8845 key-down down
8954 key-down left
8995 key-up left
8995 key-up down
9350 key-down up
9399 key-up up
9703 key-down right
9812 key-down up
9904 key-up right
9904 key-up up
11704 key-down left
11722 key-up left
12079 key-down up
12188 key-down left
12227 key-up left
12227 key-up up
end finished time 13707 energy 179400 lives 5
