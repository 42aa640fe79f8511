kolbi-tape 1
level 39
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
5390 key-down right
5390 key-down up
5460 key-up right
5460 key-up up
5478 key-down left
5561 key-up left
5588 key-down left
5662 key-up left
7942 key-down right
7942 key-down up
7985 key-up right
7985 key-up up
7986 key-down down
8086 key-up down
8096 key-down down
8187 key-up down
11836 key-down right
11836 key-down down
11924 key-down left
11924 key-up right
11924 key-up down
12126 key-up left
16500 key-down right
16500 key-down down
16570 key-up right
16570 key-up down
16588 key-down up
16671 key-up up
16698 key-down up
16772 key-up up
end finished time 19647 energy 182960 lives 5
