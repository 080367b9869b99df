@edge
@valueType=str
@writtenBy=hand

7	1-4
5,6
1-6
