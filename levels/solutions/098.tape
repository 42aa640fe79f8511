kolbi-tape 1
level 98
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1544 key-up right
5413 key-down right
5413 key-down up
5483 key-up right
5483 key-up up
5501 key-down left
5584 key-up left
5633 key-down left
5685 key-up left
8625 key-down right
8625 key-down up
8691 key-up up
8715 key-up right
8889 key-down down
8917 key-up down
13289 key-down right
13289 key-down down
13361 key-up right
13361 key-up down
13377 key-down left
13462 key-up left
13487 key-down left
13563 key-up left
18591 key-down right
18591 key-down down
18613 key-up right
18613 key-up down
18657 key-down up
18714 key-up up
18789 key-down up
18815 key-up up
end finished time 22640 energy 175660 lives 5
