kolbi-tape 1
level 13
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
1651 key-down left
1746 key-up left
1960 key-down up
2069 key-down left
2150 key-up left
2150 key-up up
3565 key-down down
3665 key-up down
3874 key-down right
3983 key-down down
4069 key-up right
4069 key-up down
8295 key-down left
8311 key-up left
8692 key-down down
8801 key-down left
8816 key-up left
8816 key-up down
9175 key-down up
9220 key-up up
9528 key-down right
9637 key-down up
9725 key-up right
9725 key-up up
9769 key-down left
9826 key-up left
10100 key-down down
10209 key-down left
10230 key-up left
10230 key-up down
end finished time 11750 energy 183160 lives 5
