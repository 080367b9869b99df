@node
@valueType=str
@writtenBy=hand

3	proper
5	proper
