kolbi-tape 1
level 25
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
3389 key-down left
3441 key-up left
3742 key-down down
3744 key-up down
3851 key-down left
3946 key-up left
10429 key-down right
10429 key-down down
10511 key-up down
10517 key-down up
10605 key-up right
10713 key-up up
11002 key-down up
11016 key-up up
11111 key-down left
11117 key-up left
end finished time 15193 energy 185640 lives 5
