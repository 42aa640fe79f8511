kolbi-tape 1
level 90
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
3872 key-down down
3945 key-up down
4203 key-down down
4349 key-up down
4664 key-down left
4686 key-up left
4730 key-down up
4752 key-down left
4753 key-up left
4774 key-down right
4854 key-up right
4955 key-up up
5148 key-down space
5149 key-up space
6006 key-down left
6006 key-down down
6116 key-down up
6116 key-up down
6160 key-up left
6167 key-up up
6182 key-down down
6268 key-up down
6292 key-down down
6369 key-up down
6557 key-down up
6666 key-down right
6672 key-up right
6672 key-up up
end finished time 7767 energy 189100 lives 5
