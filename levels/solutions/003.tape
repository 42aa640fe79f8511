kolbi-tape 1
level 3
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
5852 key-down left
5864 key-up left
6249 key-down down
6358 key-down left
6369 key-up left
6369 key-up down
end finished time 9747 energy 186880 lives 5
