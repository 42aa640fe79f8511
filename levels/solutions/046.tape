kolbi-tape 1
level 46
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down left
1645 key-up left
4467 key-down right
4473 key-up right
4864 key-down up
4973 key-down right
4978 key-up right
4978 key-up up
6403 key-down down
6493 key-up down
6690 key-down left
6695 key-up left
6799 key-down down
6897 key-up down
8219 key-down left
8326 key-up left
end finished time 9121 energy 190920 lives 5
