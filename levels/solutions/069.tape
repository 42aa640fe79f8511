kolbi-tape 1
level 69
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
2002 key-down left
2026 key-up left
2333 key-down up
2442 key-down left
2531 key-up left
2531 key-up up
2552 key-down down
2632 key-up down
2861 key-down right
3014 key-down down
3036 key-up right
3036 key-up down
3740 key-down left
3743 key-up left
4071 key-down up
4136 key-down left
4147 key-up left
4147 key-up up
4312 key-down right
4349 key-up right
4378 key-down left
4450 key-up left
4576 key-down left
4598 key-up left
5721 key-down right
5874 key-up right
end finished time 6623 energy 186380 lives 5
