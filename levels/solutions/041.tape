kolbi-tape 1
level 41
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
3742 key-down right
3862 key-up right
end finished time 5634 energy 197440 lives 5
