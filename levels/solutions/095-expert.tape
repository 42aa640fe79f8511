kolbi-tape 1
level 95
seed 3929580112
expert-mode on
sound-effects on
background-sounds on
1444 key-down right
1544 key-up right
3764 key-down down
3783 key-up down
6260 key-down down
6308 key-up down
7690 key-down right
7722 key-up right
7734 key-down up
7924 key-up up
10902 key-down right
10954 key-up right
13036 key-down up
13075 key-up up
13080 key-down left
13277 key-up left
15588 key-down up
15600 key-up up
16996 key-down left
17014 key-up left
17018 key-down down
17115 key-up down
17128 key-down down
17216 key-up down
end finished time 21001 energy 179480 lives 8
