kolbi-tape 1
level 75
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down down
1623 key-up down
1629 key-down up
1724 key-up up
1938 key-down right
2047 key-down up
2128 key-up right
2128 key-up up
2135 key-down left
2229 key-up left
2444 key-down left
2663 key-up left
3103 key-down right
3340 key-up right
3543 key-down space
3544 key-up space
4390 key-down left
4451 key-up left
4644 key-down down
4753 key-down left
4754 key-up left
4754 key-up down
5127 key-down up
5158 key-up up
5480 key-down right
5589 key-down up
5663 key-up right
5663 key-up up
6403 key-down left
6471 key-up left
6734 key-down down
6843 key-down left
6875 key-up left
6875 key-up down
6887 key-down up
6976 key-up up
7174 key-down right
7279 key-up right
7283 key-down up
7380 key-up up
8713 key-down left
8794 key-up left
9044 key-down up
9153 key-down left
9198 key-up left
9198 key-up up
9923 key-down down
10006 key-up down
10254 key-down left
10363 key-down down
10407 key-up left
10410 key-up down
10847 key-down right
11117 key-up right
11331 key-down space
11332 key-up space
12178 key-down left
12228 key-up left
12476 key-down up
12585 key-down left
12632 key-up left
12632 key-up up
end finished time 13708 energy 183080 lives 5
