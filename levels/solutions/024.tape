kolbi-tape 1
level 24
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
7502 key-down right
7502 key-down up
7581 key-up right
7581 key-up up
7590 key-down left
7783 key-up left
9350 key-down right
9350 key-down up
9399 key-up up
9416 key-down down
9500 key-up right
9500 key-up down
9526 key-down down
9601 key-up down
end finished time 12717 energy 189440 lives 5
