kolbi-tape 1
level 80
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down up
1644 key-up up
1650 key-down down
1745 key-up down
1959 key-down down
2178 key-up down
2618 key-down up
2856 key-up up
3058 key-down space
3059 key-up space
3916 key-down down
3967 key-up down
4896 key-down left
4896 key-down up
4996 key-up up
5005 key-down up
5093 key-up up
5097 key-up left
5115 key-down left
5198 key-up left
5203 key-down left
5299 key-up left
5313 key-down left
5400 key-up left
5401 key-down left
5501 key-up left
5511 key-down left
5602 key-up left
5621 key-down left
5703 key-up left
5709 key-down left
5804 key-up left
5819 key-down left
5905 key-up left
5907 key-down left
6006 key-up left
6017 key-down left
6107 key-up left
6127 key-down left
6208 key-up left
6215 key-down left
6309 key-up left
6325 key-down left
6410 key-up left
6413 key-down left
6511 key-up left
6523 key-down left
6612 key-up left
6633 key-down left
6713 key-up left
6721 key-down left
6814 key-up left
6831 key-down left
6915 key-up left
6919 key-down left
7016 key-up left
7029 key-down left
7261 key-up left
7261 key-down right
7261 key-down up
7328 key-up right
7348 key-down right
7429 key-up right
7436 key-down right
7458 key-up right
9042 key-down right
9042 key-up up
9230 key-up right
end finished time 10792 energy 190040 lives 5
