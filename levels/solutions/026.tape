kolbi-tape 1
level 26
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
8206 key-down right
8206 key-down down
8272 key-up right
8288 key-up down
8470 key-down left
8490 key-up left
12100 key-down right
12100 key-down down
12126 key-up right
12126 key-up down
12166 key-down up
12227 key-up up
12320 key-down up
12328 key-up up
15400 key-down right
15400 key-down down
15459 key-up right
15459 key-up down
15466 key-down left
15661 key-up left
end finished time 18162 energy 176180 lives 5
