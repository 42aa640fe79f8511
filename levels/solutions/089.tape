kolbi-tape 1
level 89
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1444 key-down right
1544 key-up right
2355 key-down down
2377 key-up down
2399 key-down down
2443 key-up down
2465 key-down down
2487 key-up down
4269 key-down down
4271 key-up down
4291 key-down up
4372 key-up up
4511 key-down up
4555 key-up up
4577 key-down up
5744 key-down left
5744 key-up up
5897 key-up left
5908 key-down right
5998 key-up right
6195 key-down down
6200 key-up down
6304 key-down right
6402 key-up right
8560 key-down right
8739 key-up right
9307 key-down up
9329 key-up up
10187 key-down left
10254 key-up left
10518 key-down up
10583 key-down left
10658 key-up left
10658 key-up up
10891 key-down left
10961 key-up left
11001 key-down right
11023 key-down down
11062 key-up right
11062 key-up down
11310 key-down right
11397 key-down down
11466 key-up right
11466 key-up down
11859 key-down down
11870 key-up down
11881 key-down up
11971 key-up up
12189 key-down left
12274 key-up left
12454 key-down up
12577 key-up up
12607 key-down left
12678 key-up left
end finished time 13422 energy 167380 lives 6
