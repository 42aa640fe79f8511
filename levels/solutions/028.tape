kolbi-tape 1
level 28
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
6095 key-down right
6095 key-down up
6161 key-up right
6168 key-up up
6381 key-down left
6471 key-up left
8625 key-down right
8625 key-down up
8693 key-up right
8693 key-up up
8713 key-down down
8895 key-up down
13245 key-down right
13245 key-down down
13333 key-up right
13339 key-up down
13509 key-down left
13541 key-up left
17843 key-down right
17843 key-down down
17884 key-up right
17884 key-up down
17887 key-down up
17985 key-up up
17997 key-down up
18086 key-up up
end finished time 20638 energy 177880 lives 5
