@node
@valueType=int

1
2
3
7	1
2
9	1
