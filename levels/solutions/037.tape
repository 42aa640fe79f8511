kolbi-tape 1
level 37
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
3256 key-down down
3339 key-up down
3565 key-down right
3642 key-up right
3674 key-down down
3743 key-up down
6072 key-down right
6072 key-down up
6160 key-up right
6167 key-up up
6358 key-down left
6369 key-up left
7238 key-down right
7238 key-down up
7278 key-up up
7282 key-down down
7379 key-up right
7379 key-up down
7392 key-down down
7480 key-up down
9878 key-down left
9904 key-up left
10253 key-down up
10362 key-down left
10409 key-up left
10409 key-up up
end finished time 12717 energy 185280 lives 5
