kolbi-tape 1
level 14
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down left
1623 key-up left
1629 key-down right
1724 key-up right
1938 key-down up
2047 key-down right
2128 key-up right
2128 key-up up
2487 key-down down
2532 key-up down
2840 key-down left
2949 key-down down
3037 key-up left
3037 key-up down
5149 key-down right
5158 key-up right
5568 key-down down
5677 key-down right
5764 key-up right
5764 key-up down
5787 key-down up
5865 key-up up
6096 key-down left
6205 key-down up
6269 key-up left
6269 key-up up
6271 key-down right
6370 key-up right
6514 key-down down
6623 key-down right
6673 key-up right
6673 key-up down
6711 key-down up
6774 key-up up
6887 key-down left
6953 key-up left
6997 key-down left
7085 key-down up
7178 key-up left
7178 key-up up
end finished time 8263 energy 186040 lives 5
