kolbi-tape 1
level 40
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down up
1644 key-up up
1650 key-down down
1745 key-up down
1959 key-down right
2068 key-down down
2149 key-up right
2149 key-up down
3212 key-down left
3260 key-up left
3565 key-down up
3674 key-down left
3765 key-up left
3765 key-up up
4114 key-down down
4169 key-up down
4445 key-down right
4554 key-down down
4573 key-up right
4573 key-up down
4598 key-down left
4674 key-up left
4907 key-down up
5016 key-down left
5078 key-up left
5078 key-up up
6182 key-down down
6189 key-up down
6557 key-down left
6666 key-down down
6694 key-up left
6694 key-up down
7040 key-down right
7098 key-up right
7393 key-down up
7502 key-down right
7502 key-up up
7603 key-up right
8228 key-down down
8310 key-up down
8559 key-down left
8668 key-down down
8714 key-up left
8714 key-up down
end finished time 10264 energy 182920 lives 5
