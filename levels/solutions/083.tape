kolbi-tape 1
level 83
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down down
1522 key-up down
end finished time 6283 energy 196160 lives 5
