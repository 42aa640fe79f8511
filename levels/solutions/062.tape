kolbi-tape 1
level 62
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
4732 key-down down
4869 key-up down
end finished time 6129 energy 192480 lives 5
