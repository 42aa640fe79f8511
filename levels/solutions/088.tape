kolbi-tape 1
level 88
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
5039 key-down down
5057 key-up down
5061 key-down up
5158 key-up up
5523 key-down up
5562 key-up up
5589 key-down down
5663 key-up down
6953 key-down down
6975 key-up down
end finished time 7768 energy 184320 lives 5
