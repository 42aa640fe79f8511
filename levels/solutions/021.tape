kolbi-tape 1
level 21
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
2576 key-down right
2633 key-up right
end finished time 8263 energy 193560 lives 5
