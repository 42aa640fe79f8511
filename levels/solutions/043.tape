kolbi-tape 1
level 43
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down up
1543 key-up up
3268 key-down right
3370 key-up right
4081 key-down left
4178 key-up left
4390 key-down up
4499 key-down left
4582 key-up left
4582 key-up up
end finished time 7140 energy 195200 lives 5
