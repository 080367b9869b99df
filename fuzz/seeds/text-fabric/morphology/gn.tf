@node
@valueType=str
@writtenBy=hand

2-5	m
