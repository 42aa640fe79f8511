kolbi-tape 1
level 6
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down up
1623 key-up up
1981 key-down down
2027 key-up down
2334 key-down right
2443 key-down down
2532 key-up right
2532 key-up down
2553 key-down left
2633 key-up left
2862 key-down up
2971 key-down left
3037 key-up left
3037 key-up up
3037 key-down down
3138 key-up down
3324 key-down right
3433 key-down down
3441 key-up right
3441 key-up down
3455 key-down left
3542 key-up left
3786 key-down up
3895 key-down left
3946 key-up left
3946 key-up up
3983 key-down down
4047 key-up down
4336 key-down right
4445 key-down down
4451 key-up right
4451 key-up down
8339 key-down left
8390 key-up left
8692 key-down down
8757 key-up down
8801 key-down left
8895 key-up left
9154 key-down right
9263 key-down up
9299 key-up right
9299 key-up up
9307 key-down left
9400 key-up left
9594 key-down down
9703 key-down left
9703 key-up down
9804 key-up left
end finished time 11233 energy 184040 lives 5
