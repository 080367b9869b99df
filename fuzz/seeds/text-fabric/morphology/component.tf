@node
@valueType=str
@writtenBy=hand

1	prefix
2-5	main
