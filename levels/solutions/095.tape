kolbi-tape 1
level 95
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1543 key-up right
3763 key-down right
3782 key-up right
end finished time 8625 energy 192920 lives 5
