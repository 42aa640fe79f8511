kolbi-tape 1
level 12
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
1981 key-down left
2027 key-up left
2334 key-down up
2443 key-down left
2532 key-up left
2532 key-up up
3961 key-down down
4047 key-up down
4270 key-down right
4379 key-down down
4451 key-up right
4451 key-up down
7965 key-down left
7986 key-up left
8362 key-down down
8471 key-down left
8491 key-up left
8491 key-up down
9197 key-down up
9198 key-up up
9594 key-down right
9703 key-up right
9703 key-down up
9804 key-up up
10099 key-down left
10107 key-up left
10474 key-down down
10583 key-down left
10612 key-up left
10612 key-up down
end finished time 11728 energy 183040 lives 5
