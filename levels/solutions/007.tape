kolbi-tape 1
level 7
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down up
1622 key-up up
2684 key-down down
2733 key-up down
3037 key-down right
3146 key-down down
3238 key-up right
3238 key-up down
8184 key-down left
8187 key-up left
8559 key-down down
8668 key-down left
8692 key-up left
8692 key-up down
end finished time 10737 energy 185240 lives 5
