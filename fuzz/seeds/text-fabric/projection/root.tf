@node
@valueType=str
@writtenBy=hand

2	smw
Alh
ywm
