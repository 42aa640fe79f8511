kolbi-tape 1
level 64
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
1629 key-down left
1724 key-up left
1938 key-down up
2091 key-down left
2091 key-up up
2128 key-up left
2576 key-down right
2729 key-down down
2734 key-up right
2734 key-up down
3807 key-down left
3845 key-up left
4116 key-down up
4203 key-down left
4249 key-up left
4249 key-up up
4269 key-down down
4350 key-up down
4666 key-down right
4797 key-down down
4855 key-up right
4855 key-up down
4863 key-down left
4956 key-up left
5150 key-down up
5158 key-up up
5281 key-down left
5360 key-up left
7702 key-down down
7896 key-up down
end finished time 9099 energy 179200 lives 5
