kolbi-tape 1
level 89
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1543 key-up right
2354 key-down down
2376 key-up down
2398 key-down down
2442 key-up down
2464 key-down down
2486 key-up down
4268 key-down down
4270 key-up down
4290 key-down up
4371 key-up up
4510 key-down up
4554 key-up up
4576 key-down up
5743 key-down left
5743 key-up up
5896 key-up left
5907 key-down right
5997 key-up right
6194 key-down down
6199 key-up down
6303 key-down right
6401 key-up right
8559 key-down right
8738 key-up right
9306 key-down up
9328 key-up up
10186 key-down left
10253 key-up left
10517 key-down up
10582 key-down left
10657 key-up left
10657 key-up up
10890 key-down left
10960 key-up left
11000 key-down right
11022 key-down down
11061 key-up right
11061 key-up down
11309 key-down right
11396 key-down down
11465 key-up right
11465 key-up down
11858 key-down down
11869 key-up down
11880 key-down up
11970 key-up up
12188 key-down left
12273 key-up left
12453 key-down up
12576 key-up up
12606 key-down left
12677 key-up left
end finished time 13421 energy 167380 lives 6
