kolbi-tape 1
level 57
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down left
1622 key-up left
3036 key-down right
3137 key-up right
3345 key-down down
3454 key-down right
3541 key-up right
3541 key-up down
3894 key-down up
3945 key-up up
4247 key-down right
4349 key-up right
4356 key-down up
4450 key-up up
7876 key-down left
7884 key-up left
8273 key-down down
8382 key-down left
8389 key-up left
8389 key-up down
8734 key-down up
8793 key-up up
9087 key-down left
9196 key-down up
9197 key-up left
9197 key-up up
11638 key-down right
11722 key-up right
11969 key-down down
12078 key-down right
12126 key-up right
12126 key-up down
12518 key-down up
12530 key-up up
12915 key-down right
13024 key-down up
13035 key-up right
13035 key-up up
14432 key-down left
14449 key-up left
14829 key-down down
14938 key-down left
14954 key-up left
14954 key-up down
15356 key-down up
15358 key-up up
15731 key-down left
15840 key-down up
15863 key-up left
15863 key-up up
18656 key-down right
18691 key-up right
19031 key-down down
19140 key-down right
19196 key-up right
19196 key-up down
19580 key-down up
19600 key-up up
19955 key-down right
20064 key-down up
20105 key-up right
20105 key-up up
end finished time 22617 energy 163240 lives 5
