kolbi-tape 1
level 27
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
2707 key-down left
2756 key-up left
3060 key-down down
3160 key-up down
3169 key-down left
3261 key-up left
3500 key-down down
3564 key-up down
6227 key-down up
6291 key-up up
6580 key-down right
6689 key-down up
6695 key-up right
6695 key-up up
end finished time 8285 energy 185560 lives 5
