@node
@valueType=str
@writtenBy=hand

بِ
سْمِ
ٱللَّهِ
يَوْمَ
إِلْ يَاسِينَ
