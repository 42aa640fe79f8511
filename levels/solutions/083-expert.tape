kolbi-tape 1
level 83
seed 3929580112
expert-mode on
sound-effects on
background-sounds on
1422 key-down up
1522 key-up up
5435 key-down down
5611 key-up down
8427 key-down down
8491 key-up down
8691 key-down up
8693 key-up up
9088 key-down left
9097 key-up left
9197 key-down up
9198 key-up up
9462 key-down left
9501 key-up left
11617 key-down right
11925 key-up right
13707 key-down left
13743 key-up left
15094 key-down right
15157 key-up right
17601 key-down left
17985 key-up left
20417 key-down right
20510 key-up right
20726 key-down down
20813 key-up down
20835 key-down right
20914 key-up right
end finished time 25588 energy 176760 lives 8
