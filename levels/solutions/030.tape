kolbi-tape 1
level 30
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
3411 key-down left
3463 key-up left
3742 key-down up
3851 key-down left
3867 key-up left
3867 key-up up
5303 key-down down
5382 key-up down
5634 key-down left
5685 key-up left
5743 key-down down
5786 key-up down
6646 key-down left
6695 key-up left
end finished time 8780 energy 183720 lives 5
