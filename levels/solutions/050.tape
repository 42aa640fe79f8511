kolbi-tape 1
level 50
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
1981 key-down left
2027 key-up left
2334 key-down down
2443 key-down left
2532 key-up left
2532 key-up down
3961 key-down up
4047 key-up up
4270 key-down right
4379 key-down up
4451 key-up right
4451 key-up up
6227 key-down left
6269 key-up left
6580 key-down up
6689 key-down left
6774 key-up left
6774 key-up up
8537 key-down down
8592 key-up down
8868 key-down right
8977 key-down down
8996 key-up right
8996 key-up down
10407 key-down left
10410 key-up left
10804 key-down down
10814 key-up down
10913 key-down left
10915 key-up left
15127 key-down up
15271 key-up up
15984 key-down down
16079 key-up down
16271 key-down left
16380 key-down down
16382 key-up left
16382 key-up down
17106 key-down right
17190 key-up right
17415 key-down up
17524 key-down right
17594 key-up right
17594 key-up up
end finished time 19494 energy 166460 lives 5
