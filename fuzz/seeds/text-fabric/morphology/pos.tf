@node
@valueType=str
@writtenBy=hand

preposition
2-5	noun
