kolbi-tape 1
level 78
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1422 key-down up
1623 key-up up
1629 key-down down
1724 key-up down
1938 key-down right
2047 key-down down
2128 key-up right
2128 key-up down
2135 key-down left
2229 key-up left
2444 key-down left
2663 key-up left
3103 key-down right
3340 key-up right
3543 key-down space
3544 key-up space
4390 key-down left
4557 key-up left
4566 key-down left
4658 key-up left
4676 key-down left
4759 key-up left
4764 key-down left
4860 key-up left
4874 key-down left
4961 key-up left
4962 key-down left
5062 key-up left
5072 key-down left
5163 key-up left
5182 key-down left
5264 key-up left
5270 key-down left
5365 key-up left
5380 key-down left
5466 key-up left
5468 key-down left
5567 key-up left
5578 key-down left
5668 key-up left
5688 key-down left
5769 key-up left
5776 key-down left
5870 key-up left
5886 key-down left
6085 key-up left
6085 key-down right
6085 key-down up
6185 key-up right
6205 key-down right
6271 key-up up
6286 key-up right
7724 key-down up
7907 key-up up
end finished time 9121 energy 196200 lives 5
