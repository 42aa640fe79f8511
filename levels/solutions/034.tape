kolbi-tape 1
level 34
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
3036 key-down left
3137 key-up left
3345 key-down down
3454 key-down left
3541 key-up left
3541 key-up down
4246 key-down up
4248 key-up up
4643 key-down right
4752 key-down up
4753 key-up right
4753 key-up up
5478 key-down left
5561 key-up left
5787 key-down down
5896 key-down left
5965 key-up left
5965 key-up down
6710 key-down up
6773 key-up up
7063 key-down right
7172 key-down up
7177 key-up right
7177 key-up up
8954 key-down left
8995 key-up left
9307 key-down up
9416 key-down left
9500 key-up left
9500 key-up up
end finished time 12222 energy 181260 lives 5
