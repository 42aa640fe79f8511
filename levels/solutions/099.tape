kolbi-tape 1
level 99
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1543 key-up right
3763 key-down right
3883 key-up right
4235 key-down left
4287 key-up left
4588 key-down up
4691 key-up up
4697 key-down left
4697 key-down down
4792 key-up left
4792 key-up down
5006 key-down left
5115 key-down down
5196 key-up left
5196 key-up down
5225 key-down right
5297 key-up right
5577 key-down right
5802 key-up right
5995 key-down space
5996 key-up space
6831 key-down left
6913 key-up left
11165 key-down right
11165 key-down up
11231 key-up right
11357 key-up up
11407 key-down down
11429 key-down left
11458 key-up left
11458 key-up down
11716 key-down right
11862 key-up right
11869 key-down down
11891 key-down left
11963 key-up left
11963 key-up down
12155 key-down down
12165 key-up down
12177 key-down up
12265 key-down left
12266 key-up left
12287 key-down right
12367 key-up right
12375 key-down left
12468 key-up left
12468 key-up up
13211 key-down down
13276 key-up down
13431 key-down left
13453 key-up left
13630 key-down right
13717 key-down down
13781 key-up right
13781 key-up down
end finished time 14565 energy 174460 lives 5
