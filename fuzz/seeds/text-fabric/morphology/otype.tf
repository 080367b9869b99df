@node
@valueType=str
@writtenBy=hand

1-5	word
6-7	aya
8-11	group
12	sura
