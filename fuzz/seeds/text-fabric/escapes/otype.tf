@node
@valueType=str

1-5	segment
6	verse
