kolbi-tape 1
level 81
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
6556 key-down left
6571 key-up left
6931 key-down down
7040 key-down left
7076 key-up left
7076 key-up down
end finished time 8262 energy 186240 lives 5
