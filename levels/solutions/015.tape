kolbi-tape 1
level 15
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
5522 key-down left
5583 key-up left
5875 key-down down
5984 key-down left
5987 key-up left
5987 key-up down
7414 key-down up
7502 key-up up
7723 key-down right
7832 key-down up
7906 key-up right
7906 key-up up
7942 key-down left
8007 key-up left
8295 key-down down
8404 key-down left
8411 key-up left
8411 key-up down
end finished time 9274 energy 184960 lives 5
