kolbi-tape 1
level 21
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
2575 key-down right
2632 key-up right
end finished time 8262 energy 193560 lives 5
