@node
@valueType=str
@writtenBy=hand

noun
3-4	verb
particle
6	noun
7-9	aya
