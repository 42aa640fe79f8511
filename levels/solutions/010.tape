kolbi-tape 1
level 10
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down down
1622 key-up down
2684 key-down up
2733 key-up up
3037 key-down right
3146 key-down up
3238 key-up right
3238 key-up up
7480 key-down left
7581 key-up left
7767 key-down down
7876 key-down left
7884 key-up left
7884 key-up down
8932 key-down up
8995 key-up up
9285 key-down right
9394 key-down up
9399 key-up right
9399 key-up up
9790 key-down left
9803 key-up left
10187 key-down up
10296 key-down left
10308 key-up left
10308 key-up up
end finished time 13707 energy 179760 lives 5
