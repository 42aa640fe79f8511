kolbi-tape 1
level 74
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
1651 key-down left
1746 key-up left
1960 key-down up
2069 key-down left
2150 key-up left
2150 key-up up
2509 key-down down
2554 key-up down
2862 key-down right
2971 key-down down
3059 key-down left
3059 key-up right
3059 key-up down
3160 key-up left
3368 key-down up
3477 key-down left
3564 key-up left
3564 key-up up
3565 key-down down
3665 key-up down
3874 key-down right
3983 key-down down
4069 key-up right
4069 key-up down
4071 key-down left
4170 key-up left
4380 key-down up
4489 key-down left
4574 key-up left
4574 key-up up
4577 key-down down
4675 key-up down
4886 key-down right
4995 key-down down
5079 key-up right
5079 key-up down
6491 key-down left
6493 key-up left
6888 key-down left
6998 key-up left
7393 key-down right
7604 key-up right
7789 key-down space
7790 key-up space
10011 key-down left
10028 key-up left
10386 key-down down
10495 key-down left
10533 key-up left
10533 key-up down
10891 key-down up
10937 key-up up
11244 key-down right
11353 key-down up
11442 key-up right
11442 key-up up
11485 key-down left
11543 key-up left
11816 key-down down
11925 key-down left
11947 key-up left
11947 key-up down
12299 key-down up
12351 key-up up
12630 key-down right
12739 key-down up
12755 key-up right
12755 key-up up
end finished time 13730 energy 181360 lives 5
