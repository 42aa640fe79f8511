kolbi-tape 1
level 82
seed 3929580112
expert-mode on
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
3763 key-down left
3766 key-up left
4160 key-down up
4269 key-down left
4271 key-up left
4271 key-up up
5347 key-down down
5382 key-up down
5700 key-down left
5809 key-down down
5887 key-up left
5887 key-up down
8119 key-down right
8513 key-up right
13575 key-down left
13967 key-up left
16061 key-down right
16088 key-up right
16436 key-down down
16545 key-down right
16593 key-up right
16593 key-up down
19075 key-down up
19118 key-up up
19428 key-down right
19537 key-down up
19623 key-up right
19623 key-up up
21869 key-down left
22249 key-up left
27303 key-down right
27703 key-up right
30163 key-down left
30228 key-up left
30516 key-down up
30625 key-down left
30632 key-up left
30632 key-up up
30999 key-down down
31036 key-up down
31352 key-down right
31461 key-down down
31541 key-up right
31541 key-up down
33353 key-down left
33359 key-up left
33728 key-down up
33837 key-down left
33864 key-up left
33864 key-up up
34233 key-down down
34268 key-up down
34586 key-down right
34695 key-down down
34773 key-up right
34773 key-up down
end finished time 35543 energy 139880 lives 9
