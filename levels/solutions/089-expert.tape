kolbi-tape 1
level 89
seed 3929580112
expert-mode on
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
6301 key-up down
6304 key-down right
6402 key-up right
6436 key-down up
6503 key-up up
8098 key-down right
8238 key-up right
8801 key-down up
8823 key-up up
9681 key-down left
9753 key-up left
10012 key-down up
10077 key-down left
10157 key-up left
10157 key-up up
10385 key-down left
10460 key-up left
10495 key-down right
10539 key-down down
10561 key-up right
10561 key-up down
10826 key-down right
10913 key-down down
10965 key-up right
10965 key-up down
11485 key-down down
11571 key-up down
11617 key-down up
11672 key-up up
11683 key-down left
11773 key-up left
11926 key-down up
12076 key-up up
12079 key-down left
12177 key-up left
end finished time 12960 energy 167680 lives 6
