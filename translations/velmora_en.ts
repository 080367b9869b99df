<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>عرض إحصائيات حول مكونات نص القرآن الكريم</source>
        <translation>Statistics about the components of the text of the Quran</translation>
    </message>
    <message>
        <source>لغة الواجهة: ar أو en أو fr.</source>
        <translation>Interface language: ar, en or fr.</translation>
    </message>
    <message>
        <source>يفتح ملفات الجداول في المجلد DIR بدل Data/Dat.</source>
        <translation>Opens the table files of the folder DIR instead of Data/Dat.</translation>
    </message>
    <message>
        <source>يبدأ البرنامج ثم يخرج، برمز الخروج 1 إذا ظهرت رسالة خطأ.</source>
        <translation>Start, then quit; the exit status is 1 if an error box was shown.</translation>
    </message>
    <message>
        <source>معامل غير متوقع: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>لغة غير معروفة: %1 (المتاح: ar و en و fr)</source>
        <translation>Unknown language: %1 (available: ar, en, fr)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>تعذر تحميل ترجمة الواجهة، فتبقى بالعربية.</source>
        <translation>The interface translation could not be loaded; the interface stays in Arabic.</translation>
    </message>
</context>
</TS>
