kolbi-tape 1
level 25
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
3388 key-down left
3440 key-up left
3741 key-down down
3743 key-up down
3850 key-down left
3945 key-up left
10428 key-down right
10428 key-down down
10510 key-up down
10516 key-down up
10604 key-up right
10712 key-up up
11001 key-down up
11015 key-up up
11110 key-down left
11116 key-up left
end finished time 15192 energy 185640 lives 5
