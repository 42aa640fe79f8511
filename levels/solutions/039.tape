kolbi-tape 1
level 39
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
5391 key-down right
5391 key-down up
5461 key-up right
5461 key-up up
5479 key-down left
5562 key-up left
5589 key-down left
5663 key-up left
7943 key-down right
7943 key-down up
7986 key-up right
7986 key-up up
7987 key-down down
8087 key-up down
8097 key-down down
8188 key-up down
11837 key-down right
11837 key-down down
11925 key-down left
11925 key-up right
11925 key-up down
12127 key-up left
16501 key-down right
16501 key-down down
16571 key-up right
16571 key-up down
16589 key-down up
16672 key-up up
16699 key-down up
16773 key-up up
end finished time 19648 energy 182960 lives 5
