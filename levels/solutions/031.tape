kolbi-tape 1
level 31
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
3059 key-down left
3160 key-up left
3368 key-down up
3477 key-down left
3564 key-up left
3564 key-up up
4269 key-down down
4271 key-up down
4666 key-down left
4775 key-down down
4776 key-up left
4776 key-up down
6205 key-down right
6291 key-up right
6514 key-down up
6623 key-down right
6695 key-up right
6695 key-up up
7437 key-down down
7503 key-up down
7790 key-down right
7899 key-down down
7907 key-up right
7907 key-up down
9329 key-down left
9422 key-up left
9616 key-down up
9725 key-down left
9725 key-up up
9826 key-up left
10473 key-down down
10533 key-up down
10804 key-down left
10913 key-down down
10937 key-up left
10937 key-up down
12365 key-down right
12452 key-up right
12696 key-down up
12805 key-down right
12856 key-up right
12856 key-up up
end finished time 13730 energy 179560 lives 5
