kolbi-tape 1
level 68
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
4929 key-down up
4951 key-up up
4995 key-down up
5057 key-up up
5061 key-down down
5158 key-up down
7063 key-down down
7077 key-up down
7129 key-down up
7178 key-up up
7547 key-down down
7582 key-up down
7613 key-down up
7683 key-up up
7855 key-down down
7885 key-up down
7899 key-down up
7986 key-up up
8647 key-down up
8669 key-up up
10517 key-down up
10612 key-up up
10627 key-down down
10713 key-up down
10847 key-down up
10915 key-up up
10957 key-down down
12157 key-down right
12157 key-up down
12244 key-up right
14478 key-down left
14677 key-up left
end finished time 15875 energy 156660 lives 5
