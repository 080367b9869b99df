@edge
@valueType=str
@writtenBy=hand

6	1-3
4-5
1-2
3
4
5
1,2-5
