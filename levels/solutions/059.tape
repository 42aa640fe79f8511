kolbi-tape 1
level 59
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down right
1644 key-up right
5874 key-down left
5886 key-up left
6271 key-down down
6380 key-down left
6391 key-up left
6391 key-up down
8162 key-down up
8209 key-up up
8493 key-down left
8512 key-up left
8602 key-down up
8613 key-up up
10396 key-down left
10396 key-down up
10441 key-up left
10461 key-down left
10542 key-up left
10549 key-down left
10593 key-up up
10637 key-down up
10643 key-up left
10643 key-up up
10659 key-down left
10659 key-down up
10744 key-up left
10744 key-up up
10747 key-down left
10747 key-down up
10845 key-up left
10857 key-down left
10946 key-up left
10967 key-down left
10989 key-up up
11033 key-down up
11047 key-up left
11047 key-up up
11055 key-down left
11055 key-down up
11148 key-up left
11165 key-down left
11249 key-up left
11253 key-down left
11350 key-up left
11363 key-down left
11385 key-up up
11429 key-down up
11552 key-up left
11561 key-down left
11653 key-up left
11671 key-down left
11754 key-up left
11759 key-down left
11781 key-up left
11781 key-up up
end finished time 12750 energy 184640 lives 5
