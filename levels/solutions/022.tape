kolbi-tape 1
level 22
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
1629 key-down left
1724 key-up left
1938 key-down up
2047 key-down left
2128 key-up left
2128 key-up up
3191 key-down down
3239 key-up down
3544 key-down right
3653 key-down down
3744 key-up right
3744 key-up down
8339 key-down left
8390 key-up left
8670 key-down down
8779 key-down left
8794 key-up left
8794 key-up down
end finished time 10738 energy 188880 lives 5
