kolbi-tape 1
level 63
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1544 key-up right
3764 key-down left
3884 key-up left
4236 key-down right
4288 key-up right
4589 key-down up
4591 key-up up
4698 key-down right
4793 key-up right
7966 key-down right
7966 key-down up
8044 key-up up
8053 key-down up
8145 key-up up
8163 key-down up
8185 key-up up
8581 key-up right
end finished time 9627 energy 172320 lives 5
