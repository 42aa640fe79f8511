kolbi-tape 1
level 47
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
6799 key-down left
8197 key-up left
8197 key-down up
8198 key-up up
end finished time 14544 energy 191040 lives 5
