kolbi-tape 1
level 40
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down up
1645 key-up up
1651 key-down down
1746 key-up down
1960 key-down right
2069 key-down down
2150 key-up right
2150 key-up down
3213 key-down left
3261 key-up left
3566 key-down up
3675 key-down left
3766 key-up left
3766 key-up up
4115 key-down down
4170 key-up down
4446 key-down right
4555 key-down down
4574 key-up right
4574 key-up down
4599 key-down left
4675 key-up left
4908 key-down up
5017 key-down left
5079 key-up left
5079 key-up up
6183 key-down down
6190 key-up down
6558 key-down left
6667 key-down down
6695 key-up left
6695 key-up down
7041 key-down right
7099 key-up right
7394 key-down up
7503 key-down right
7503 key-up up
7604 key-up right
8229 key-down down
8311 key-up down
8560 key-down left
8669 key-down down
8715 key-up left
8715 key-up down
end finished time 10265 energy 182920 lives 5
