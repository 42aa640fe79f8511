kolbi-tape 1
level 76
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down right
1522 key-up right
3478 key-down left
3556 key-up left
3576 key-down left
3657 key-up left
3664 key-down left
3758 key-up left
3774 key-down left
3859 key-up left
3862 key-down left
3960 key-up left
3972 key-down left
4061 key-up left
4082 key-down left
4162 key-up left
4170 key-down left
4263 key-up left
4280 key-down left
4364 key-up left
4368 key-down left
4465 key-up left
4478 key-down left
4667 key-up left
4676 key-down left
4768 key-up left
4786 key-down left
4869 key-up left
4874 key-down left
4970 key-up left
4984 key-down left
5071 key-up left
5072 key-down left
5172 key-up left
5182 key-down left
5273 key-up left
5292 key-down left
5374 key-up left
5380 key-down left
5475 key-up left
5490 key-down left
5576 key-up left
5578 key-down left
5677 key-up left
5688 key-down left
5778 key-up left
5798 key-down left
5879 key-up left
5886 key-down left
5980 key-up left
5996 key-down left
6040 key-up left
6172 key-down space
6173 key-up space
7338 key-down left
7394 key-up left
7669 key-down down
7697 key-up down
7778 key-down left
7798 key-up left
8945 key-down up
9023 key-up up
9043 key-down up
9124 key-up up
9131 key-down up
9923 key-up up
10055 key-down space
10056 key-up space
end finished time 11750 energy 193680 lives 5
