kolbi-tape 1
level 46
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down left
1644 key-up left
4466 key-down right
4472 key-up right
4863 key-down up
4972 key-down right
4977 key-up right
4977 key-up up
6402 key-down down
6492 key-up down
6689 key-down left
6694 key-up left
6798 key-down down
6896 key-up down
8218 key-down left
8325 key-up left
end finished time 9120 energy 190920 lives 5
