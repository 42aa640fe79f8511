kolbi-tape 1
level 44
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1544 key-up right
3269 key-down up
3270 key-up up
3643 key-down up
3674 key-up up
5996 key-down down
5997 key-up down
6393 key-down right
6502 key-up right
6502 key-down down
6603 key-up down
end finished time 9616 energy 193040 lives 5
