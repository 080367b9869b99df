@node
@valueType=str

