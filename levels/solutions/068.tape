kolbi-tape 1
level 68
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
2376 key-down down
2398 key-up down
2420 key-down down
2430 key-up down
2442 key-down up
2531 key-up up
2860 key-down up
2935 key-up up
2970 key-down down
3036 key-up down
4928 key-down up
4950 key-up up
4994 key-down up
5056 key-up up
5060 key-down down
5157 key-up down
7062 key-down down
7076 key-up down
7128 key-down up
7177 key-up up
7546 key-down down
7581 key-up down
7612 key-down up
7682 key-up up
7854 key-down down
7884 key-up down
7898 key-down up
7985 key-up up
8646 key-down up
8668 key-up up
10516 key-down up
10611 key-up up
10626 key-down down
10712 key-up down
10846 key-down up
10914 key-up up
10956 key-down down
12156 key-down right
12156 key-up down
12243 key-up right
14477 key-down left
14676 key-up left
end finished time 15874 energy 156660 lives 5
