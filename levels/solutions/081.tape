kolbi-tape 1
level 81
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
6557 key-down left
6572 key-up left
6932 key-down down
7041 key-down left
7077 key-up left
7077 key-up down
end finished time 8263 energy 186240 lives 5
