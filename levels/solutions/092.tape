kolbi-tape 1
level 92
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
6578 key-down left
6593 key-up left
6953 key-down down
7062 key-down left
7098 key-up left
7098 key-up down
7590 key-down right
7603 key-up right
7634 key-down left
7704 key-up left
8096 key-down left
8108 key-up left
8140 key-down right
8162 key-down up
8209 key-up right
8209 key-up up
8493 key-down left
8602 key-down up
8613 key-up left
8613 key-up up
12826 key-down right
12855 key-up right
13179 key-down down
13288 key-down right
13360 key-up right
13360 key-up down
14432 key-down up
14471 key-up up
14807 key-down right
14916 key-down up
14976 key-up right
14976 key-up up
15818 key-down down
15885 key-up down
15950 key-down up
15986 key-up up
16280 key-down down
16289 key-up down
16302 key-down up
16390 key-up up
16544 key-down down
16592 key-up down
16632 key-down up
16693 key-up up
19756 key-down up
19824 key-up up
19888 key-down down
19925 key-up down
19954 key-down up
20021 key-up up
end finished time 20659 energy 138360 lives 5
