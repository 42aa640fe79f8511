kolbi-tape 1
level 91
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1543 key-up right
1893 key-down right
1947 key-up right
4972 key-down left
4977 key-up left
5369 key-down left
5482 key-up left
5874 key-down right
6088 key-up right
6270 key-down space
6271 key-up space
7117 key-down left
7199 key-up left
7371 key-down down
7401 key-up down
7480 key-down left
7502 key-up left
11264 key-down left
11264 key-down down
11340 key-up left
11340 key-up down
11352 key-down up
11542 key-up up
15862 key-down left
15862 key-down down
15885 key-up left
15885 key-up down
15906 key-down right
15986 key-up right
16038 key-down right
16087 key-up right
18348 key-down left
18348 key-down down
18410 key-up down
18414 key-down up
18511 key-up left
18511 key-up up
18524 key-down up
18612 key-up up
18876 key-down right
18915 key-up right
19251 key-down right
19426 key-up right
19866 key-down left
20127 key-up left
20328 key-down space
20329 key-up space
end finished time 22144 energy 175020 lives 5
