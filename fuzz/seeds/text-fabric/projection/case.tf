@node
@valueType=str
@writtenBy=hand

2	genitive
genitive
accusative
