kolbi-tape 1
level 80
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down up
1645 key-up up
1651 key-down down
1746 key-up down
1960 key-down down
2179 key-up down
2619 key-down up
2857 key-up up
3059 key-down space
3060 key-up space
3917 key-down down
3968 key-up down
4897 key-down left
4897 key-down up
4997 key-up up
5006 key-down up
5094 key-up up
5098 key-up left
5116 key-down left
5199 key-up left
5204 key-down left
5300 key-up left
5314 key-down left
5401 key-up left
5402 key-down left
5502 key-up left
5512 key-down left
5603 key-up left
5622 key-down left
5704 key-up left
5710 key-down left
5805 key-up left
5820 key-down left
5906 key-up left
5908 key-down left
6007 key-up left
6018 key-down left
6108 key-up left
6128 key-down left
6209 key-up left
6216 key-down left
6310 key-up left
6326 key-down left
6411 key-up left
6414 key-down left
6512 key-up left
6524 key-down left
6613 key-up left
6634 key-down left
6714 key-up left
6722 key-down left
6815 key-up left
6832 key-down left
6916 key-up left
6920 key-down left
7017 key-up left
7030 key-down left
7262 key-up left
7262 key-down right
7262 key-down up
7329 key-up right
7349 key-down right
7430 key-up right
7437 key-down right
7459 key-up right
9043 key-down right
9043 key-up up
9231 key-up right
end finished time 10793 energy 190040 lives 5
