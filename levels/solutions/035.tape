kolbi-tape 1
level 35
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down down
1645 key-up down
3059 key-down up
3160 key-up up
3368 key-down right
3477 key-down up
3564 key-up right
3564 key-up up
6029 key-down left
6089 key-up left
6382 key-down up
6491 key-down left
6493 key-up left
6493 key-up up
6865 key-down down
6897 key-up down
7218 key-down left
7327 key-down down
7402 key-up left
7402 key-up down
9131 key-down right
9220 key-up right
9440 key-down up
9549 key-down right
9624 key-up right
9624 key-up up
11397 key-down down
11442 key-up down
11728 key-down right
11837 key-down down
11846 key-up right
11846 key-up down
13619 key-down left
13664 key-up left
13950 key-down down
14059 key-down left
14068 key-up left
14068 key-up down
end finished time 15710 energy 176200 lives 5
