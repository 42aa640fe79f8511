kolbi-tape 1
level 48
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down left
1623 key-up left
1981 key-down right
2027 key-up right
2334 key-down down
2431 key-up down
2443 key-down right
2532 key-up right
6293 key-down left
6293 key-down down
7702 key-up down
7894 key-up left
7910 key-down right
7995 key-up right
8219 key-down up
8298 key-up up
8328 key-down right
8399 key-up right
8659 key-down up
8702 key-up up
10440 key-down left
10462 key-down down
10520 key-up down
10616 key-down down
10621 key-up left
10621 key-up down
end finished time 12069 energy 190080 lives 5
