kolbi-tape 1
level 62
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
4731 key-down down
4868 key-up down
end finished time 6128 energy 192480 lives 5
