kolbi-tape 1
level 20
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1623 key-up right
6887 key-down left
6976 key-up left
7174 key-down down
7279 key-up down
7283 key-down left
7380 key-up left
7635 key-down up
7683 key-up up
7966 key-down left
8075 key-down up
8087 key-up left
8087 key-up up
9505 key-down right
9602 key-up right
9814 key-down down
9923 key-down right
10006 key-up right
10006 key-up down
10407 key-down up
10410 key-up up
10782 key-down right
10891 key-down up
10915 key-up right
10915 key-up up
12343 key-down left
12430 key-up left
12652 key-down down
12761 key-down left
12834 key-up left
12834 key-up down
13223 key-down up
13238 key-up up
13598 key-down left
13707 key-down up
13743 key-up left
13743 key-up up
14389 key-down down
14433 key-up down
14477 key-down right
14551 key-up right
14720 key-down down
14829 key-down right
14854 key-up right
14854 key-up down
14939 key-down left
14955 key-up left
14983 key-down right
15056 key-up right
15269 key-down up
15359 key-up up
15556 key-down right
15662 key-up right
15665 key-down up
15763 key-up up
16039 key-down left
16066 key-up left
16414 key-down down
16523 key-down left
16571 key-up left
16571 key-up down
16919 key-down up
16975 key-up up
17272 key-down left
17379 key-up left
17381 key-down up
17480 key-up up
end finished time 23113 energy 142540 lives 5
