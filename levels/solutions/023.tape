kolbi-tape 1
level 23
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
1872 key-down right
1926 key-up right
4599 key-down left
4653 key-up left
4952 key-down down
4956 key-up down
5061 key-down left
5158 key-up left
5304 key-down down
5360 key-up down
7085 key-down right
7129 key-down up
7178 key-up up
7279 key-up right
7283 key-down up
7380 key-up up
9747 key-down left
9804 key-up left
10078 key-down down
10107 key-up down
10187 key-down left
10208 key-up left
10430 key-down down
10511 key-up down
end finished time 12223 energy 188200 lives 5
