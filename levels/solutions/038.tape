kolbi-tape 1
level 38
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down up
1622 key-up up
3036 key-down down
3137 key-up down
3345 key-down right
3454 key-down down
3541 key-up right
3541 key-up down
9174 key-down left
9197 key-up left
9549 key-down down
9658 key-down left
9702 key-up left
9702 key-up down
end finished time 12222 energy 182800 lives 5
