kolbi-tape 1
level 23
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
1871 key-down right
1925 key-up right
4598 key-down left
4652 key-up left
4951 key-down down
4955 key-up down
5060 key-down left
5157 key-up left
5303 key-down down
5359 key-up down
7084 key-down right
7128 key-down up
7177 key-up up
7278 key-up right
7282 key-down up
7379 key-up up
9746 key-down left
9803 key-up left
10077 key-down down
10106 key-up down
10186 key-down left
10207 key-up left
10429 key-down down
10510 key-up down
end finished time 12222 energy 188200 lives 5
