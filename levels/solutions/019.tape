kolbi-tape 1
level 19
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
2706 key-down left
2755 key-up left
3059 key-down up
3168 key-down left
3260 key-up left
3260 key-up up
3278 key-down down
3361 key-up down
3587 key-down right
3696 key-down down
3765 key-up right
3765 key-up down
5346 key-down down
5381 key-up down
5390 key-down up
5482 key-up up
7326 key-down left
7401 key-up left
7635 key-down down
7744 key-down left
7805 key-up left
7805 key-up down
end finished time 8779 energy 181640 lives 5
