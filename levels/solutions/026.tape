kolbi-tape 1
level 26
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
8207 key-down right
8207 key-down down
8273 key-up right
8289 key-up down
8471 key-down left
8491 key-up left
12101 key-down right
12101 key-down down
12127 key-up right
12127 key-up down
12167 key-down up
12228 key-up up
12321 key-down up
12329 key-up up
15401 key-down right
15401 key-down down
15460 key-up right
15460 key-up down
15467 key-down left
15662 key-up left
end finished time 18163 energy 176180 lives 5
