kolbi-tape 1
level 77
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
3279 key-down right
3339 key-up right
6116 key-down left
6167 key-up left
8691 key-down right
8802 key-up right
8811 key-down left
8903 key-up left
9098 key-down down
9206 key-up down
9207 key-down left
9207 key-down up
9307 key-up left
9307 key-up up
9516 key-down left
9625 key-down up
9711 key-up left
9711 key-up up
10439 key-down right
10519 key-up right
10748 key-down right
10923 key-up right
11363 key-down left
11630 key-up left
11847 key-down space
11848 key-up space
end finished time 14048 energy 185920 lives 5
