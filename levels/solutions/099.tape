kolbi-tape 1
level 99
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
1651 key-down left
1746 key-up left
1960 key-down down
2049 key-up down
2069 key-down left
2150 key-up left
3764 key-down right
3877 key-up right
4940 key-down left
4988 key-up left
5293 key-down left
5534 key-up left
5974 key-down right
6200 key-up right
6392 key-down space
6393 key-up space
7228 key-down left
7311 key-up left
11562 key-down right
11562 key-down up
11650 key-up right
11755 key-up up
11782 key-down down
11826 key-down left
11856 key-up left
11856 key-up down
12157 key-down right
12222 key-down down
12260 key-up right
12260 key-up down
12266 key-down up
12288 key-down left
12361 key-up left
12361 key-up up
12376 key-down down
12462 key-up down
12575 key-down up
12684 key-down left
12765 key-up left
12765 key-up up
13476 key-down down
13573 key-up down
13807 key-down right
13938 key-down down
13977 key-up right
13977 key-up down
14004 key-down up
14026 key-up up
end finished time 15061 energy 175180 lives 5
