kolbi-tape 1
level 35
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1443 key-down down
1644 key-up down
3058 key-down up
3159 key-up up
3367 key-down right
3476 key-down up
3563 key-up right
3563 key-up up
6028 key-down left
6088 key-up left
6381 key-down up
6490 key-down left
6492 key-up left
6492 key-up up
6864 key-down down
6896 key-up down
7217 key-down left
7326 key-down down
7401 key-up left
7401 key-up down
9130 key-down right
9219 key-up right
9439 key-down up
9548 key-down right
9623 key-up right
9623 key-up up
11396 key-down down
11441 key-up down
11727 key-down right
11836 key-down down
11845 key-up right
11845 key-up down
13618 key-down left
13663 key-up left
13949 key-down down
14058 key-down left
14067 key-up left
14067 key-up down
end finished time 15709 energy 176200 lives 5
