kolbi-tape 1
level 47
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
6798 key-down left
8196 key-up left
8196 key-down up
8197 key-up up
end finished time 14543 energy 191040 lives 5
