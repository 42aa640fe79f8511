kolbi-tape 1
level 37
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
3257 key-down down
3340 key-up down
3566 key-down right
3643 key-up right
3675 key-down down
3744 key-up down
6073 key-down right
6073 key-down up
6161 key-up right
6168 key-up up
6359 key-down left
6370 key-up left
7239 key-down right
7239 key-down up
7279 key-up up
7283 key-down down
7380 key-up right
7380 key-up down
7393 key-down down
7481 key-up down
9879 key-down left
9905 key-up left
10254 key-down up
10363 key-down left
10410 key-up left
10410 key-up up
end finished time 12718 energy 185280 lives 5
