kolbi-tape 1
level 5
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
3037 key-down left
3138 key-up left
3346 key-down down
3455 key-down left
3542 key-up left
3542 key-up down
4599 key-down up
4653 key-up up
4952 key-down right
5057 key-up right
5061 key-down up
5158 key-up up
6821 key-down left
6875 key-up left
7174 key-down down
7279 key-up down
7283 key-down left
7380 key-up left
8339 key-down up
8390 key-up up
8670 key-down right
8779 key-down up
8794 key-up right
8794 key-up up
9857 key-down left
9905 key-up left
10188 key-down down
10297 key-down left
10309 key-up left
10309 key-up down
end finished time 11233 energy 184160 lives 5
