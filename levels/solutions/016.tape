kolbi-tape 1
level 16
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
2332 key-down left
2430 key-up left
2641 key-down up
2750 key-down left
2834 key-up left
2834 key-up up
3190 key-down down
3238 key-up down
3543 key-down right
3652 key-down down
3743 key-up right
3743 key-up down
5522 key-down left
5561 key-up left
5875 key-down down
5984 key-down left
6066 key-up left
6066 key-up down
7150 key-down up
7177 key-up up
7503 key-down right
7612 key-down up
7682 key-up right
7682 key-up up
9460 key-down left
9500 key-up left
9813 key-down up
9922 key-down left
10005 key-up left
10005 key-up up
10362 key-down down
10409 key-up down
10715 key-down right
10824 key-down down
10914 key-up right
10914 key-up down
end finished time 12222 energy 182440 lives 5
