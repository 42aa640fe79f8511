kolbi-tape 1
level 45
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down up
1623 key-up up
1981 key-down down
2027 key-up down
2334 key-down left
2443 key-down down
2532 key-up left
2532 key-up down
3257 key-down right
3340 key-up right
3566 key-down up
3675 key-down right
3744 key-up right
3744 key-up up
4445 key-down down
4451 key-up down
4842 key-down right
4855 key-up right
4951 key-down down
4956 key-up down
6712 key-down right
6884 key-up right
end finished time 9099 energy 190060 lives 5
