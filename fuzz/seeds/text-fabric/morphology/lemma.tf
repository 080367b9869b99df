@node
@valueType=str
@writtenBy=hand

2	{som
{ll~ah
yawom
<iloyaAs
