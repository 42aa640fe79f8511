kolbi-tape 1
level 13
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
1650 key-down left
1745 key-up left
1959 key-down up
2068 key-down left
2149 key-up left
2149 key-up up
3564 key-down down
3664 key-up down
3873 key-down right
3982 key-down down
4068 key-up right
4068 key-up down
8294 key-down left
8310 key-up left
8691 key-down down
8800 key-down left
8815 key-up left
8815 key-up down
9174 key-down up
9219 key-up up
9527 key-down right
9636 key-down up
9724 key-up right
9724 key-up up
9768 key-down left
9825 key-up left
10099 key-down down
10208 key-down left
10229 key-up left
10229 key-up down
end finished time 11749 energy 183160 lives 5
