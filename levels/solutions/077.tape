kolbi-tape 1
level 77
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
3280 key-down right
3340 key-up right
6117 key-down left
6168 key-up left
8692 key-down right
8803 key-up right
8812 key-down left
8904 key-up left
9099 key-down down
9207 key-up down
9208 key-down left
9208 key-down up
9308 key-up left
9308 key-up up
9517 key-down left
9626 key-down up
9712 key-up left
9712 key-up up
10440 key-down right
10520 key-up right
10749 key-down right
10924 key-up right
11364 key-down left
11631 key-up left
11848 key-down space
11849 key-up space
end finished time 14049 energy 185920 lives 5
