kolbi-tape 1
level 71
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
4444 key-down left
4450 key-up left
4841 key-down left
4955 key-up left
5346 key-down right
5561 key-up right
5742 key-down space
5743 key-up space
end finished time 8262 energy 191320 lives 5
