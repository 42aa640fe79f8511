kolbi-tape 1
level 36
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
2905 key-down down
2936 key-up down
3258 key-down right
3367 key-down down
3433 key-up right
3441 key-up down
3830 key-down up
3939 key-down left
3946 key-up left
3946 key-up up
3961 key-down down
4047 key-up down
4270 key-down right
4379 key-down down
4451 key-up right
4451 key-up down
4841 key-down left
4855 key-up left
5238 key-down down
5347 key-down left
5360 key-up left
5360 key-up down
5721 key-down up
5764 key-up up
6074 key-down right
6183 key-down up
6269 key-up right
6269 key-up up
6667 key-down left
6673 key-up left
7042 key-down down
7151 key-down left
7178 key-up left
7178 key-up down
7547 key-down up
7582 key-up up
7900 key-down right
8009 key-down up
8087 key-up right
8087 key-up up
8471 key-down left
8491 key-up left
8846 key-down down
8955 key-down left
8996 key-up left
8996 key-up down
9351 key-down up
9400 key-up up
9704 key-down right
9813 key-down up
9905 key-up right
9905 key-up up
11705 key-down left
11723 key-up left
12080 key-down up
12189 key-down left
12228 key-up left
12228 key-up up
end finished time 13708 energy 179400 lives 5
