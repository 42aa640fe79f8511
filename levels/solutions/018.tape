kolbi-tape 1
level 18
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
end finished time 7327 energy 175040 lives 5
