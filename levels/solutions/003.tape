kolbi-tape 1
level 3
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
5853 key-down left
5865 key-up left
6250 key-down down
6359 key-down left
6370 key-up left
6370 key-up down
end finished time 9748 energy 186880 lives 5
