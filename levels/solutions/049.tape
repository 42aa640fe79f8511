kolbi-tape 1
level 49
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
2003 key-down left
2049 key-up left
2356 key-down up
2453 key-up up
2465 key-down left
2554 key-up left
7724 key-down right
7916 key-up right
10396 key-down left
10441 key-up left
10749 key-down up
10858 key-down left
10946 key-up left
10946 key-up up
end finished time 12091 energy 185160 lives 5
