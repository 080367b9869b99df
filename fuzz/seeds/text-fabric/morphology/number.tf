@node
@valueType=str
@writtenBy=hand

6	1
2
8	1
2
1
2
12	1
