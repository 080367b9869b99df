@node
@valueType=str
@writtenBy=hand

1-6	word
7-8	aya
9	sura
