kolbi-tape 1
level 19
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
2707 key-down left
2756 key-up left
3060 key-down up
3169 key-down left
3261 key-up left
3261 key-up up
3279 key-down down
3362 key-up down
3588 key-down right
3697 key-down down
3766 key-up right
3766 key-up down
5347 key-down down
5382 key-up down
5391 key-down up
5483 key-up up
7327 key-down left
7402 key-up left
7636 key-down down
7745 key-down left
7806 key-up left
7806 key-up down
end finished time 8780 energy 181640 lives 5
