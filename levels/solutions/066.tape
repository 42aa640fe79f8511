kolbi-tape 1
level 66
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
2003 key-down left
2027 key-up left
2179 key-down down
2201 key-up down
2223 key-down down
2229 key-up down
2245 key-down up
2330 key-up up
2378 key-down down
2465 key-down left
2532 key-up left
2532 key-up down
2839 key-down up
2936 key-up up
3170 key-down right
3235 key-down up
3239 key-up right
3239 key-up up
3257 key-down down
3340 key-up down
3367 key-down up
3441 key-up up
7041 key-down left
8306 key-up left
end finished time 9099 energy 188260 lives 5
