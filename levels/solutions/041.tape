kolbi-tape 1
level 41
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
3741 key-down right
3861 key-up right
end finished time 5633 energy 197440 lives 5
