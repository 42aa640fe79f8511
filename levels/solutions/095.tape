kolbi-tape 1
level 95
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1544 key-up right
3764 key-down right
3783 key-up right
end finished time 8626 energy 192920 lives 5
