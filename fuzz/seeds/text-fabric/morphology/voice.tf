@node
@valueType=str
@writtenBy=hand

