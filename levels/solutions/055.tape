kolbi-tape 1
level 55
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
4182 key-down right
4182 key-down down
4260 key-up right
4280 key-down right
4361 key-up right
4368 key-down right
4390 key-up right
4390 key-up down
4610 key-down down
4664 key-up down
4676 key-down down
4765 key-up down
4875 key-down left
4984 key-down down
5068 key-up left
5068 key-up down
5094 key-down right
5169 key-up right
5425 key-down up
5472 key-up up
5534 key-down right
5573 key-up right
7713 key-down right
7912 key-up right
7921 key-down left
8013 key-up left
8208 key-down up
8316 key-up up
8317 key-down left
8417 key-up left
end finished time 9110 energy 192120 lives 5
