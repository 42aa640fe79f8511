kolbi-tape 1
level 5
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
3036 key-down left
3137 key-up left
3345 key-down down
3454 key-down left
3541 key-up left
3541 key-up down
4598 key-down up
4652 key-up up
4951 key-down right
5056 key-up right
5060 key-down up
5157 key-up up
6820 key-down left
6874 key-up left
7173 key-down down
7278 key-up down
7282 key-down left
7379 key-up left
8338 key-down up
8389 key-up up
8669 key-down right
8778 key-down up
8793 key-up right
8793 key-up up
9856 key-down left
9904 key-up left
10187 key-down down
10296 key-down left
10308 key-up left
10308 key-up down
end finished time 11232 energy 184160 lives 5
