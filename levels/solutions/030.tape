kolbi-tape 1
level 30
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
3410 key-down left
3462 key-up left
3741 key-down up
3850 key-down left
3866 key-up left
3866 key-up up
5302 key-down down
5381 key-up down
5633 key-down left
5684 key-up left
5742 key-down down
5785 key-up down
6645 key-down left
6694 key-up left
end finished time 8779 energy 183720 lives 5
