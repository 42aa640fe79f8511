kolbi-tape 1
level 29
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down down
1521 key-up down
3982 key-down right
3982 key-down down
4046 key-up right
4046 key-up down
4048 key-down up
4147 key-up up
4158 key-down up
4248 key-up up
10714 key-down right
10714 key-down down
10802 key-up right
10813 key-up down
11000 key-down left
11015 key-up left
13244 key-down left
13244 key-down down
13332 key-up down
13338 key-up left
13530 key-down up
13540 key-up up
19272 key-down left
19272 key-down down
19297 key-up left
19297 key-up down
19316 key-down right
19398 key-up right
19448 key-down right
19499 key-up right
end finished time 22122 energy 181000 lives 5
