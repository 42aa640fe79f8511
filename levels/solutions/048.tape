kolbi-tape 1
level 48
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down left
1622 key-up left
2332 key-down right
2430 key-up right
2641 key-down down
2733 key-up down
2750 key-down right
2834 key-up right
4489 key-down down
4551 key-up down
5566 key-down right
5610 key-down up
5662 key-up right
5662 key-up up
5764 key-down up
5864 key-up up
7206 key-down left
7394 key-up left
7403 key-down right
7495 key-up right
7690 key-down up
7697 key-up up
7799 key-down right
7899 key-up right
8064 key-down up
8101 key-up up
9845 key-down left
9867 key-down down
9919 key-up down
10020 key-up left
10021 key-down down
10121 key-up down
end finished time 11111 energy 188840 lives 5
