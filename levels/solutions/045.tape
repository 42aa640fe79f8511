kolbi-tape 1
level 45
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down up
1622 key-up up
1980 key-down down
2026 key-up down
2333 key-down left
2442 key-down down
2531 key-up left
2531 key-up down
3256 key-down right
3339 key-up right
3565 key-down up
3674 key-down right
3743 key-up right
3743 key-up up
4444 key-down down
4450 key-up down
4841 key-down right
4854 key-up right
4950 key-down down
4955 key-up down
6711 key-down right
6883 key-up right
end finished time 9098 energy 190060 lives 5
