kolbi-tape 1
level 98
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1543 key-up right
5412 key-down right
5412 key-down up
5482 key-up right
5482 key-up up
5500 key-down left
5583 key-up left
5632 key-down left
5684 key-up left
8624 key-down right
8624 key-down up
8690 key-up up
8714 key-up right
8888 key-down down
8916 key-up down
13288 key-down right
13288 key-down down
13360 key-up right
13360 key-up down
13376 key-down left
13461 key-up left
13486 key-down left
13562 key-up left
18590 key-down right
18590 key-down down
18612 key-up right
18612 key-up down
18656 key-down up
18713 key-up up
18788 key-down up
18814 key-up up
end finished time 22639 energy 175660 lives 5
