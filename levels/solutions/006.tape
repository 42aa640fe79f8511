kolbi-tape 1
level 6
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down up
1622 key-up up
1980 key-down down
2026 key-up down
2333 key-down right
2442 key-down down
2531 key-up right
2531 key-up down
2552 key-down left
2632 key-up left
2861 key-down up
2970 key-down left
3036 key-up left
3036 key-up up
3036 key-down down
3137 key-up down
3323 key-down right
3432 key-down down
3440 key-up right
3440 key-up down
3454 key-down left
3541 key-up left
3785 key-down up
3894 key-down left
3945 key-up left
3945 key-up up
3982 key-down down
4046 key-up down
4335 key-down right
4444 key-down down
4450 key-up right
4450 key-up down
8338 key-down left
8389 key-up left
8691 key-down down
8756 key-up down
8800 key-down left
8894 key-up left
9153 key-down right
9262 key-down up
9298 key-up right
9298 key-up up
9306 key-down left
9399 key-up left
9593 key-down down
9702 key-down left
9702 key-up down
9803 key-up left
end finished time 11232 energy 184040 lives 5
