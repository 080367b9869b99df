@node
@valueType=str
@writtenBy=hand


2	
s
5	d
