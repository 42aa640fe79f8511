kolbi-tape 1
level 12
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
3960 key-down down
4046 key-up down
4269 key-down right
4378 key-down down
4450 key-up right
4450 key-up down
7964 key-down left
7985 key-up left
8361 key-down down
8470 key-down left
8490 key-up left
8490 key-up down
9196 key-down up
9197 key-up up
9593 key-down right
9702 key-up right
9702 key-down up
9803 key-up up
10098 key-down left
10106 key-up left
10473 key-down down
10582 key-down left
10611 key-up left
10611 key-up down
end finished time 11727 energy 183040 lives 5
