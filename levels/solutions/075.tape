kolbi-tape 1
level 75
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down down
1622 key-up down
1628 key-down up
1723 key-up up
1937 key-down right
2046 key-down up
2127 key-up right
2127 key-up up
2134 key-down left
2228 key-up left
2443 key-down left
2662 key-up left
3102 key-down right
3339 key-up right
3542 key-down space
3543 key-up space
4389 key-down left
4450 key-up left
4643 key-down down
4752 key-down left
4753 key-up left
4753 key-up down
5126 key-down up
5157 key-up up
5479 key-down right
5588 key-down up
5662 key-up right
5662 key-up up
6402 key-down left
6470 key-up left
6733 key-down down
6842 key-down left
6874 key-up left
6874 key-up down
6886 key-down up
6975 key-up up
7173 key-down right
7278 key-up right
7282 key-down up
7379 key-up up
8712 key-down left
8793 key-up left
9043 key-down up
9152 key-down left
9197 key-up left
9197 key-up up
9922 key-down down
10005 key-up down
10253 key-down left
10362 key-down down
10406 key-up left
10409 key-up down
10846 key-down right
11116 key-up right
11330 key-down space
11331 key-up space
12177 key-down left
12227 key-up left
12475 key-down up
12584 key-down left
12631 key-up left
12631 key-up up
end finished time 13707 energy 183080 lives 5
