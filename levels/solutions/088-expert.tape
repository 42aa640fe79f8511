kolbi-tape 1
level 88
seed 3929580112
expert-mode on
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
4093 key-down left
4148 key-up left
4446 key-down down
4552 key-up down
4555 key-down left
4653 key-up left
5743 key-down up
5966 key-up up
9143 key-down down
9210 key-up down
9230 key-down down
9311 key-up down
9318 key-down down
9362 key-up down
9934 key-down down
10018 key-up down
10265 key-down right
10374 key-down down
10422 key-up right
10422 key-up down
10440 key-down left
10523 key-up left
10749 key-down up
10858 key-down left
10927 key-up left
10927 key-up up
11100 key-down down
11331 key-up down
13653 key-down right
13757 key-up right
14345 key-down down
14363 key-up down
14367 key-down up
14464 key-up up
14829 key-down up
14868 key-up up
14895 key-down down
14969 key-up down
16259 key-down down
16281 key-up down
end finished time 17030 energy 176040 lives 7
