kolbi-tape 1
level 71
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
4445 key-down left
4451 key-up left
4842 key-down left
4956 key-up left
5347 key-down right
5562 key-up right
5743 key-down space
5744 key-up space
end finished time 8263 energy 191320 lives 5
