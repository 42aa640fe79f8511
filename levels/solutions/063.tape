kolbi-tape 1
level 63
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1543 key-up right
3763 key-down left
3883 key-up left
4235 key-down right
4287 key-up right
4588 key-down up
4590 key-up up
4697 key-down right
4792 key-up right
7965 key-down right
7965 key-down up
8043 key-up up
8052 key-down up
8144 key-up up
8162 key-down up
8184 key-up up
8580 key-up right
end finished time 9626 energy 172320 lives 5
