kolbi-tape 1
level 64
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
1628 key-down left
1723 key-up left
1937 key-down up
2090 key-down left
2090 key-up up
2127 key-up left
2575 key-down right
2728 key-down down
2733 key-up right
2733 key-up down
3806 key-down left
3844 key-up left
4115 key-down up
4202 key-down left
4248 key-up left
4248 key-up up
4268 key-down down
4349 key-up down
4665 key-down right
4796 key-down down
4854 key-up right
4854 key-up down
4862 key-down left
4955 key-up left
5149 key-down up
5157 key-up up
5280 key-down left
5359 key-up left
7701 key-down down
7895 key-up down
end finished time 9098 energy 179200 lives 5
