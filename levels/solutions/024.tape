kolbi-tape 1
level 24
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
7503 key-down right
7503 key-down up
7582 key-up right
7582 key-up up
7591 key-down left
7784 key-up left
9351 key-down right
9351 key-down up
9400 key-up up
9417 key-down down
9501 key-up right
9501 key-up down
9527 key-down down
9602 key-up down
end finished time 12718 energy 189440 lives 5
