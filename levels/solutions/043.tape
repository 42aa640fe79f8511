kolbi-tape 1
level 43
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down up
1544 key-up up
3269 key-down right
3371 key-up right
4082 key-down left
4179 key-up left
4391 key-down up
4500 key-down left
4583 key-up left
4583 key-up up
end finished time 7141 energy 195200 lives 5
