@node
@valueType=str
@description=empty values and escapes


2	
a\tb
line\none\\two
5	\\
