kolbi-tape 1
level 44
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1543 key-up right
3268 key-down up
3269 key-up up
3642 key-down up
3673 key-up up
5995 key-down down
5996 key-up down
6392 key-down right
6501 key-up right
6501 key-down down
6602 key-up down
end finished time 9615 energy 193040 lives 5
