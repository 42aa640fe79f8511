kolbi-tape 1
level 22
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
1628 key-down left
1723 key-up left
1937 key-down up
2046 key-down left
2127 key-up left
2127 key-up up
3190 key-down down
3238 key-up down
3543 key-down right
3652 key-down down
3743 key-up right
3743 key-up down
8338 key-down left
8389 key-up left
8669 key-down down
8778 key-down left
8793 key-up left
8793 key-up down
end finished time 10737 energy 188880 lives 5
