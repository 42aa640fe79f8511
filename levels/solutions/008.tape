kolbi-tape 1
level 8
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
7261 key-down left
7279 key-up left
7658 key-down down
7767 key-down left
7784 key-up left
7784 key-up down
10957 key-down up
11016 key-up up
11310 key-down left
11419 key-down up
11420 key-up left
11420 key-up up
17029 key-down right
17076 key-up right
17382 key-down up
17491 key-down right
17581 key-up right
17581 key-up up
20021 key-down down
20106 key-up down
20352 key-down right
20461 key-down down
20510 key-up right
20510 key-up down
25455 key-down left
25459 key-up left
25852 key-down down
25961 key-down left
25964 key-up left
25964 key-up down
27721 key-down up
27782 key-up up
28074 key-down left
28183 key-down up
28186 key-up left
28186 key-up up
32385 key-down right
32428 key-up right
32760 key-down up
32869 key-down right
32933 key-up right
32933 key-up up
33969 key-down down
34044 key-up down
34278 key-down right
34387 key-down down
34448 key-up right
34448 key-up down
37973 key-down left
37983 key-up left
38348 key-down down
38457 key-down left
38488 key-up left
38488 key-up down
38831 key-down up
38892 key-up up
39184 key-down left
39293 key-down up
39296 key-up left
39296 key-up up
end finished time 42913 energy 127040 lives 5
