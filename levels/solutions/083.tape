kolbi-tape 1
level 83
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down down
1521 key-up down
end finished time 6282 energy 196160 lives 5
