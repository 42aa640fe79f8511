kolbi-tape 1
level 15
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
5523 key-down left
5584 key-up left
5876 key-down down
5985 key-down left
5988 key-up left
5988 key-up down
7415 key-down up
7503 key-up up
7724 key-down right
7833 key-down up
7907 key-up right
7907 key-up up
7943 key-down left
8008 key-up left
8296 key-down down
8405 key-down left
8412 key-up left
8412 key-up down
end finished time 9275 energy 184960 lives 5
