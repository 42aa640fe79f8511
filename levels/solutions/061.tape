kolbi-tape 1
level 61
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
2376 key-down down
2398 key-up down
2420 key-down down
2430 key-up down
2442 key-down up
2531 key-up up
2860 key-down up
2935 key-up up
2970 key-down down
3036 key-up down
4731 key-down right
4868 key-up right
5577 key-down left
5676 key-up left
5886 key-down down
5995 key-down left
6080 key-up left
6080 key-up down
end finished time 7613 energy 190280 lives 5
