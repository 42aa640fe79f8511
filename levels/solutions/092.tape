kolbi-tape 1
level 92
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1645 key-up right
6579 key-down left
6594 key-up left
6954 key-down down
7063 key-down left
7099 key-up left
7099 key-up down
7591 key-down right
7604 key-up right
7635 key-down left
7705 key-up left
8097 key-down left
8109 key-up left
8141 key-down right
8163 key-down up
8210 key-up right
8210 key-up up
8494 key-down left
8603 key-down up
8614 key-up left
8614 key-up up
12827 key-down right
12856 key-up right
13180 key-down down
13289 key-down right
13361 key-up right
13361 key-up down
14433 key-down up
14472 key-up up
14808 key-down right
14917 key-down up
14977 key-up right
14977 key-up up
15819 key-down down
15886 key-up down
15951 key-down up
15987 key-up up
16281 key-down down
16290 key-up down
16303 key-down up
16391 key-up up
16545 key-down down
16593 key-up down
16633 key-down up
16694 key-up up
19757 key-down up
19825 key-up up
19889 key-down down
19926 key-up down
19955 key-down up
20022 key-up up
end finished time 20660 energy 138360 lives 5
