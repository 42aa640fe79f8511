kolbi-tape 1
level 27
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
2706 key-down left
2755 key-up left
3059 key-down down
3159 key-up down
3168 key-down left
3260 key-up left
3499 key-down down
3563 key-up down
6226 key-down up
6290 key-up up
6579 key-down right
6688 key-down up
6694 key-up right
6694 key-up up
end finished time 8284 energy 185560 lives 5
