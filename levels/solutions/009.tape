kolbi-tape 1
level 9
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down up
1622 key-up up
3036 key-down down
3137 key-up down
3345 key-down right
3454 key-down down
3541 key-up right
3541 key-up down
6358 key-down left
6369 key-up left
6755 key-down down
6864 key-down left
6874 key-up left
6874 key-up down
7238 key-down up
7278 key-up up
7591 key-down right
7700 key-down up
7783 key-up right
7783 key-up up
9592 key-down left
9601 key-up left
9967 key-down down
10076 key-down left
10106 key-up left
10106 key-up down
11880 key-down up
11924 key-up up
12233 key-down left
12342 key-down up
12429 key-up left
12429 key-up up
16632 key-down right
16671 key-up right
17007 key-down up
17116 key-down right
17176 key-up right
17176 key-up up
17886 key-down down
17984 key-up down
18195 key-down right
18304 key-down down
18388 key-up right
18388 key-up down
18744 key-down left
18792 key-up left
19075 key-down down
19184 key-down left
19196 key-up left
19196 key-up down
19206 key-down up
19297 key-up up
19493 key-down right
19600 key-up right
19602 key-down up
19701 key-up up
21758 key-down left
21822 key-up left
22089 key-down up
22198 key-down left
22226 key-up left
22226 key-up up
end finished time 23112 energy 162520 lives 5
