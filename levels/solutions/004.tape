kolbi-tape 1
level 4
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
3740 key-down left
3743 key-up left
4137 key-down up
4246 key-down left
4248 key-up left
4248 key-up up
end finished time 6282 energy 193280 lives 5
