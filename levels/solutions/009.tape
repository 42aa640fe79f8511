kolbi-tape 1
level 9
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down up
1623 key-up up
3037 key-down down
3138 key-up down
3346 key-down right
3455 key-down down
3542 key-up right
3542 key-up down
6359 key-down left
6370 key-up left
6756 key-down down
6865 key-down left
6875 key-up left
6875 key-up down
7239 key-down up
7279 key-up up
7592 key-down right
7701 key-down up
7784 key-up right
7784 key-up up
9593 key-down left
9602 key-up left
9968 key-down down
10077 key-down left
10107 key-up left
10107 key-up down
11881 key-down up
11925 key-up up
12234 key-down left
12343 key-down up
12430 key-up left
12430 key-up up
16633 key-down right
16672 key-up right
17008 key-down up
17117 key-down right
17177 key-up right
17177 key-up up
17887 key-down down
17985 key-up down
18196 key-down right
18305 key-down down
18389 key-up right
18389 key-up down
18745 key-down left
18793 key-up left
19076 key-down down
19185 key-down left
19197 key-up left
19197 key-up down
19207 key-down up
19298 key-up up
19494 key-down right
19601 key-up right
19603 key-down up
19702 key-up up
21759 key-down left
21823 key-up left
22090 key-down up
22199 key-down left
22227 key-up left
22227 key-up up
end finished time 23113 energy 162520 lives 5
