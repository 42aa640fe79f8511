kolbi-tape 1
level 49
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
2002 key-down left
2048 key-up left
2355 key-down up
2452 key-up up
2464 key-down left
2553 key-up left
7723 key-down right
7915 key-up right
10395 key-down left
10440 key-up left
10748 key-down up
10857 key-down left
10945 key-up left
10945 key-up up
end finished time 12090 energy 185160 lives 5
