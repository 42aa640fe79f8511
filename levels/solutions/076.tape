kolbi-tape 1
level 76
seed 3929580112
expert-mode off
sound-effects on
background-sounds on
1421 key-down right
1521 key-up right
3477 key-down left
3555 key-up left
3575 key-down left
3656 key-up left
3663 key-down left
3757 key-up left
3773 key-down left
3858 key-up left
3861 key-down left
3959 key-up left
3971 key-down left
4060 key-up left
4081 key-down left
4161 key-up left
4169 key-down left
4262 key-up left
4279 key-down left
4363 key-up left
4367 key-down left
4464 key-up left
4477 key-down left
4666 key-up left
4675 key-down left
4767 key-up left
4785 key-down left
4868 key-up left
4873 key-down left
4969 key-up left
4983 key-down left
5070 key-up left
5071 key-down left
5171 key-up left
5181 key-down left
5272 key-up left
5291 key-down left
5373 key-up left
5379 key-down left
5474 key-up left
5489 key-down left
5575 key-up left
5577 key-down left
5676 key-up left
5687 key-down left
5777 key-up left
5797 key-down left
5878 key-up left
5885 key-down left
5979 key-up left
5995 key-down left
6039 key-up left
6171 key-down space
6172 key-up space
7337 key-down left
7393 key-up left
7668 key-down down
7696 key-up down
7777 key-down left
7797 key-up left
8944 key-down up
9022 key-up up
9042 key-down up
9123 key-up up
9130 key-down up
9922 key-up up
10054 key-down space
10055 key-up space
end finished time 11749 energy 193680 lives 5
