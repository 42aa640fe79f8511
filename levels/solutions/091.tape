kolbi-tape 1
level 91
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1544 key-up right
1894 key-down right
1948 key-up right
4973 key-down left
4978 key-up left
5370 key-down left
5483 key-up left
5875 key-down right
6089 key-up right
6271 key-down space
6272 key-up space
7118 key-down left
7200 key-up left
7372 key-down down
7402 key-up down
7481 key-down left
7503 key-up left
11265 key-down left
11265 key-down down
11341 key-up left
11341 key-up down
11353 key-down up
11543 key-up up
15863 key-down left
15863 key-down down
15886 key-up left
15886 key-up down
15907 key-down right
15987 key-up right
16039 key-down right
16088 key-up right
18349 key-down left
18349 key-down down
18411 key-up down
18415 key-down up
18512 key-up left
18512 key-up up
18525 key-down up
18613 key-up up
18877 key-down right
18916 key-up right
19252 key-down right
19427 key-up right
19867 key-down left
20128 key-up left
20329 key-down space
20330 key-up space
end finished time 22145 energy 175020 lives 5
