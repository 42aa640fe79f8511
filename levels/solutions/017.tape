kolbi-tape 1
level 17
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
3058 key-down left
3137 key-up left
3367 key-down up
3476 key-down left
3541 key-up left
3541 key-up up
3872 key-down down
3945 key-up down
4203 key-down right
4349 key-up right
4356 key-down down
4450 key-up down
4708 key-down left
4753 key-up left
5039 key-down up
5148 key-down left
5157 key-up left
5157 key-up up
5522 key-down down
5561 key-up down
5918 key-down right
6006 key-down down
6066 key-up right
6066 key-up down
7546 key-down left
7581 key-up left
7877 key-down down
7985 key-up down
7986 key-down left
8086 key-up left
8734 key-down up
8793 key-up up
9021 key-down left
9130 key-down up
9197 key-up left
9197 key-up up
9966 key-down right
10005 key-up right
10319 key-down down
10428 key-down right
10510 key-up right
10510 key-up down
end finished time 11232 energy 175960 lives 5
