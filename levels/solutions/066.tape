kolbi-tape 1
level 66
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
2002 key-down left
2026 key-up left
2178 key-down down
2200 key-up down
2222 key-down down
2228 key-up down
2244 key-down up
2329 key-up up
2377 key-down down
2464 key-down left
2531 key-up left
2531 key-up down
2838 key-down up
2935 key-up up
3169 key-down right
3234 key-down up
3238 key-up right
3238 key-up up
3256 key-down down
3339 key-up down
3366 key-down up
3440 key-up up
7040 key-down left
8305 key-up left
end finished time 9098 energy 188260 lives 5
