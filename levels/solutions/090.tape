kolbi-tape 1
level 90
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
1629 key-down left
1724 key-up left
1938 key-down up
2047 key-down left
2128 key-up left
2128 key-up up
3873 key-down down
3946 key-up down
4204 key-down down
4350 key-up down
4665 key-down left
4687 key-up left
4731 key-down up
4753 key-down left
4754 key-up left
4775 key-down right
4855 key-up right
4956 key-up up
5149 key-down space
5150 key-up space
6007 key-down left
6007 key-down down
6117 key-down up
6117 key-up down
6161 key-up left
6168 key-up up
6183 key-down down
6269 key-up down
6293 key-down down
6370 key-up down
6558 key-down up
6667 key-down right
6673 key-up right
6673 key-up up
end finished time 7768 energy 189100 lives 5
