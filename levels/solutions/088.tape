kolbi-tape 1
level 88
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
5038 key-down down
5056 key-up down
5060 key-down up
5157 key-up up
5522 key-down up
5561 key-up up
5588 key-down down
5662 key-up down
6952 key-down down
6974 key-up down
end finished time 7767 energy 184320 lives 5
