kolbi-tape 1
level 55
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
4181 key-down right
4181 key-down down
4259 key-up right
4279 key-down right
4360 key-up right
4367 key-down right
4389 key-up right
4389 key-up down
4609 key-down down
4663 key-up down
4675 key-down down
4764 key-up down
4874 key-down left
4983 key-down down
5067 key-up left
5067 key-up down
5093 key-down right
5168 key-up right
5424 key-down up
5471 key-up up
5533 key-down right
5572 key-up right
7712 key-down right
7911 key-up right
7920 key-down left
8012 key-up left
8207 key-down up
8315 key-up up
8316 key-down left
8416 key-up left
end finished time 9109 energy 192120 lives 5
