kolbi-tape 1
level 34
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
3037 key-down left
3138 key-up left
3346 key-down down
3455 key-down left
3542 key-up left
3542 key-up down
4247 key-down up
4249 key-up up
4644 key-down right
4753 key-down up
4754 key-up right
4754 key-up up
5479 key-down left
5562 key-up left
5788 key-down down
5897 key-down left
5966 key-up left
5966 key-up down
6711 key-down up
6774 key-up up
7064 key-down right
7173 key-down up
7178 key-up right
7178 key-up up
8955 key-down left
8996 key-up left
9308 key-down up
9417 key-down left
9501 key-up left
9501 key-up up
end finished time 12223 energy 181260 lives 5
