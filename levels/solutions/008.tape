kolbi-tape 1
level 8
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
7260 key-down left
7278 key-up left
7657 key-down down
7766 key-down left
7783 key-up left
7783 key-up down
10956 key-down up
11015 key-up up
11309 key-down left
11418 key-down up
11419 key-up left
11419 key-up up
17028 key-down right
17075 key-up right
17381 key-down up
17490 key-down right
17580 key-up right
17580 key-up up
20020 key-down down
20105 key-up down
20351 key-down right
20460 key-down down
20509 key-up right
20509 key-up down
25454 key-down left
25458 key-up left
25851 key-down down
25960 key-down left
25963 key-up left
25963 key-up down
27720 key-down up
27781 key-up up
28073 key-down left
28182 key-down up
28185 key-up left
28185 key-up up
32384 key-down right
32427 key-up right
32759 key-down up
32868 key-down right
32932 key-up right
32932 key-up up
33968 key-down down
34043 key-up down
34277 key-down right
34386 key-down down
34447 key-up right
34447 key-up down
37972 key-down left
37982 key-up left
38347 key-down down
38456 key-down left
38487 key-up left
38487 key-up down
38830 key-down up
38891 key-up up
39183 key-down left
39292 key-down up
39295 key-up left
39295 key-up up
end finished time 42912 energy 127040 lives 5
