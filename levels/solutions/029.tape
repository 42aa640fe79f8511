kolbi-tape 1
level 29
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down down
1522 key-up down
3983 key-down right
3983 key-down down
4047 key-up right
4047 key-up down
4049 key-down up
4148 key-up up
4159 key-down up
4249 key-up up
10715 key-down right
10715 key-down down
10803 key-up right
10814 key-up down
11001 key-down left
11016 key-up left
13245 key-down left
13245 key-down down
13333 key-up down
13339 key-up left
13531 key-down up
13541 key-up up
19273 key-down left
19273 key-down down
19298 key-up left
19298 key-up down
19317 key-down right
19399 key-up right
19449 key-down right
19500 key-up right
end finished time 22123 energy 181000 lives 5
