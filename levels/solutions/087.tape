kolbi-tape 1
level 87
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
end finished time 5314 energy 193920 lives 5
