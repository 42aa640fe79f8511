kolbi-tape 1
level 98
seed 3929580112
expert-mode on
sound-effects on
background-sounds on
1444 key-down right
1544 key-up right
5413 key-down right
5413 key-down down
5483 key-up right
5483 key-up down
5501 key-down left
5584 key-up left
5633 key-down left
5685 key-up left
8053 key-down up
8210 key-up up
10429 key-down right
10432 key-up right
10451 key-down left
10533 key-up left
10759 key-down left
10825 key-up left
10869 key-down left
10937 key-up left
10957 key-down right
11038 key-up right
14037 key-down right
14037 key-down up
14068 key-up right
14068 key-up up
14081 key-down down
14169 key-up down
14213 key-down down
14270 key-up down
21473 key-down left
21643 key-up left
23849 key-down left
23849 key-down down
23865 key-up left
23865 key-up down
23893 key-down right
23966 key-up right
24003 key-down right
24067 key-up right
29635 key-down left
29723 key-up left
29723 key-down right
29824 key-up right
30581 key-down up
30733 key-up up
31505 key-down right
31505 key-down up
31541 key-up right
31541 key-up up
31571 key-down down
31642 key-up down
31659 key-down down
31743 key-up down
end finished time 35510 energy 151600 lives 8
