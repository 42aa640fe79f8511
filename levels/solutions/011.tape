kolbi-tape 1
level 11
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
end finished time 6778 energy 188480 lives 5
