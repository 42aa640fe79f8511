kolbi-tape 1
level 59
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
5875 key-down left
5887 key-up left
6272 key-down down
6381 key-down left
6392 key-up left
6392 key-up down
8163 key-down up
8210 key-up up
8494 key-down left
8513 key-up left
8603 key-down up
8614 key-up up
10397 key-down left
10397 key-down up
10442 key-up left
10462 key-down left
10543 key-up left
10550 key-down left
10594 key-up up
10638 key-down up
10644 key-up left
10644 key-up up
10660 key-down left
10660 key-down up
10745 key-up left
10745 key-up up
10748 key-down left
10748 key-down up
10846 key-up left
10858 key-down left
10947 key-up left
10968 key-down left
10990 key-up up
11034 key-down up
11048 key-up left
11048 key-up up
11056 key-down left
11056 key-down up
11149 key-up left
11166 key-down left
11250 key-up left
11254 key-down left
11351 key-up left
11364 key-down left
11386 key-up up
11430 key-down up
11553 key-up left
11562 key-down left
11654 key-up left
11672 key-down left
11755 key-up left
11760 key-down left
11782 key-up left
11782 key-up up
end finished time 12751 energy 184640 lives 5
