kolbi-tape 1
level 50
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
1980 key-down left
2026 key-up left
2333 key-down down
2442 key-down left
2531 key-up left
2531 key-up down
3960 key-down up
4046 key-up up
4269 key-down right
4378 key-down up
4450 key-up right
4450 key-up up
6226 key-down left
6268 key-up left
6579 key-down up
6688 key-down left
6773 key-up left
6773 key-up up
8536 key-down down
8591 key-up down
8867 key-down right
8976 key-down down
8995 key-up right
8995 key-up down
10406 key-down left
10409 key-up left
10803 key-down down
10813 key-up down
10912 key-down left
10914 key-up left
15126 key-down up
15270 key-up up
15983 key-down down
16078 key-up down
16270 key-down left
16379 key-down down
16381 key-up left
16381 key-up down
17105 key-down right
17189 key-up right
17414 key-down up
17523 key-down right
17593 key-up right
17593 key-up up
end finished time 19493 energy 166460 lives 5
