kolbi-tape 1
level 61
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
2377 key-down down
2399 key-up down
2421 key-down down
2431 key-up down
2443 key-down up
2532 key-up up
2861 key-down up
2936 key-up up
2971 key-down down
3037 key-up down
4732 key-down right
4869 key-up right
5578 key-down left
5677 key-up left
5887 key-down down
5996 key-down left
6081 key-up left
6081 key-up down
end finished time 7614 energy 190280 lives 5
