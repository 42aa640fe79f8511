kolbi-tape 1
level 28
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
6094 key-down right
6094 key-down up
6160 key-up right
6167 key-up up
6380 key-down left
6470 key-up left
8624 key-down right
8624 key-down up
8692 key-up right
8692 key-up up
8712 key-down down
8894 key-up down
13244 key-down right
13244 key-down down
13332 key-up right
13338 key-up down
13508 key-down left
13540 key-up left
17842 key-down right
17842 key-down down
17883 key-up right
17883 key-up down
17886 key-down up
17984 key-up up
17996 key-down up
18085 key-up up
end finished time 20637 energy 177880 lives 5
