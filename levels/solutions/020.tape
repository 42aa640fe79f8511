kolbi-tape 1
level 20
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1622 key-up right
6886 key-down left
6975 key-up left
7173 key-down down
7278 key-up down
7282 key-down left
7379 key-up left
7634 key-down up
7682 key-up up
7965 key-down left
8074 key-down up
8086 key-up left
8086 key-up up
9504 key-down right
9601 key-up right
9813 key-down down
9922 key-down right
10005 key-up right
10005 key-up down
10406 key-down up
10409 key-up up
10781 key-down right
10890 key-down up
10914 key-up right
10914 key-up up
12342 key-down left
12429 key-up left
12651 key-down down
12760 key-down left
12833 key-up left
12833 key-up down
13222 key-down up
13237 key-up up
13597 key-down left
13706 key-down up
13742 key-up left
13742 key-up up
14388 key-down down
14432 key-up down
14476 key-down right
14550 key-up right
14719 key-down down
14828 key-down right
14853 key-up right
14853 key-up down
14938 key-down left
14954 key-up left
14982 key-down right
15055 key-up right
15268 key-down up
15358 key-up up
15555 key-down right
15661 key-up right
15664 key-down up
15762 key-up up
16038 key-down left
16065 key-up left
16413 key-down down
16522 key-down left
16570 key-up left
16570 key-up down
16918 key-down up
16974 key-up up
17271 key-down left
17378 key-up left
17380 key-down up
17479 key-up up
end finished time 23112 energy 142540 lives 5
