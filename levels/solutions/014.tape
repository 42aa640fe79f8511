kolbi-tape 1
level 14
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down left
1622 key-up left
1628 key-down right
1723 key-up right
1937 key-down up
2046 key-down right
2127 key-up right
2127 key-up up
2486 key-down down
2531 key-up down
2839 key-down left
2948 key-down down
3036 key-up left
3036 key-up down
5148 key-down right
5157 key-up right
5567 key-down down
5676 key-down right
5763 key-up right
5763 key-up down
5786 key-down up
5864 key-up up
6095 key-down left
6204 key-down up
6268 key-up left
6268 key-up up
6270 key-down right
6369 key-up right
6513 key-down down
6622 key-down right
6672 key-up right
6672 key-up down
6710 key-down up
6773 key-up up
6886 key-down left
6952 key-up left
6996 key-down left
7084 key-down up
7177 key-up left
7177 key-up up
end finished time 8262 energy 186040 lives 5
