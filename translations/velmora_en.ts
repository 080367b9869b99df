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
    <name>FileErrors</name>
    <message>
        <source>No space left on the device</source>
        <translation>No space left on the device</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>The device is read-only</source>
        <translation>The device is read-only</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>A folder has that name</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>The file is larger than the device or this program may write</source>
        <translation>The file is larger than the device or this program may write</translation>
    </message>
    <message>
        <source>The device reported an input/output error</source>
        <translation>The device reported an input/output error</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Too many files are open</translation>
    </message>
    <message>
        <source>The path is a loop of symbolic links</source>
        <translation>The path is a loop of symbolic links</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>The system gave no reason</source>
        <translation>The system gave no reason</translation>
    </message>
</context>
<context>
    <name>FilterExpression</name>
    <message>
        <source>the text opened here has no closing %1</source>
        <translation>the text opened here has no closing %1</translation>
    </message>
    <message>
        <source>the field name opened by &apos;[&apos; has no closing &apos;]&apos;</source>
        <translation>the field name opened by &apos;[&apos; has no closing &apos;]&apos;</translation>
    </message>
    <message>
        <source>expected a field name between &apos;[&apos; and &apos;]&apos;</source>
        <translation>expected a field name between &apos;[&apos; and &apos;]&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>unexpected character &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the end of the expression</source>
        <translation>the end of the expression</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>the text %1</translation>
    </message>
    <message>
        <source>expected a condition, found the end of the expression</source>
        <translation>expected a condition, found the end of the expression</translation>
    </message>
    <message>
        <source>&apos;and&apos;, &apos;or&apos; or the end of the expression</source>
        <translation>&apos;and&apos;, &apos;or&apos; or the end of the expression</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>expected %1, found %2</translation>
    </message>
    <message>
        <source>&apos;)&apos;</source>
        <translation>&apos;)&apos;</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>a field name</translation>
    </message>
    <message>
        <source>&apos;and&apos; after the first value of &apos;between&apos;</source>
        <translation>&apos;and&apos; after the first value of &apos;between&apos;</translation>
    </message>
    <message>
        <source>&apos;(&apos; after &apos;in&apos;</source>
        <translation>&apos;(&apos; after &apos;in&apos;</translation>
    </message>
    <message>
        <source>&apos;,&apos; or &apos;)&apos; in the list of &apos;in&apos;</source>
        <translation>&apos;,&apos; or &apos;)&apos; in the list of &apos;in&apos;</translation>
    </message>
    <message>
        <source>&apos;with&apos; after &apos;%1&apos;</source>
        <translation>&apos;with&apos; after &apos;%1&apos;</translation>
    </message>
    <message>
        <source>an operator (=, ≠, &lt;, ≤, &gt;, ≥, between, in, contains, starts with, ends with, matches) after the field %1</source>
        <translation>an operator (=, ≠, &lt;, ≤, &gt;, ≥, between, in, contains, starts with, ends with, matches) after the field %1</translation>
    </message>
    <message>
        <source>a number or a quoted text</source>
        <translation>a number or a quoted text</translation>
    </message>
    <message>
        <source>the number %1%2 is outside 32 bits</source>
        <translation>the number %1%2 is outside 32 bits</translation>
    </message>
    <message>
        <source>Filter expression, position %1: %2</source>
        <translation>Filter expression, position %1: %2</translation>
    </message>
    <message>
        <source>integers</source>
        <translation>integers</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a text field; the field %2 holds %3</source>
        <translation>&apos;%1&apos; needs a text field; the field %2 holds %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; compares numbers; the field %2 holds %3</source>
        <translation>&apos;%1&apos; compares numbers; the field %2 holds %3</translation>
    </message>
    <message>
        <source>the field %1 holds integers; %2 is not a number</source>
        <translation>the field %1 holds integers; %2 is not a number</translation>
    </message>
    <message>
        <source>the regular expression %1 is not valid: %2 at offset %3</source>
        <translation>the regular expression %1 is not valid: %2 at offset %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxHandler</name>
    <message>
        <source>فتح المجلد</source>
        <translation>Open the folder</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>برنامج عرض إحصائيات حول مكونات نص القرآن الكريم</source>
        <translation>Statistics about the components of the text of the Quran</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unknown failure</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Cannot create file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: every name up to &quot;%2&quot; is taken</source>
        <translation>Cannot create file &quot;%1&quot;: every name up to &quot;%2&quot; is taken</translation>
    </message>
</context>
<context>
    <name>RecordProgressDialog</name>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>السجلات المنجزة: %1 من %2</source>
        <translation>Records done: %1 of %2</translation>
    </message>
    <message>
        <source>الصفوف المكتوبة في الملف: %1 من %2</source>
        <translation>Rows written to the file: %1 of %2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>StatusInfo</name>
    <message>
        <source>%1 / %2 من %3</source>
        <translation>%1 / %2 of %3</translation>
    </message>
    <message>
        <source>الترتيب: ترتيب السجلات</source>
        <translation>Order: record order</translation>
    </message>
    <message>
        <source>الترتيب: %1 تصاعدي ↑</source>
        <translation>Order: %1 ascending ↑</translation>
    </message>
    <message>
        <source>، </source>
        <comment>between the names of the ordering fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>بدون ترشيح</source>
        <translation>No filter</translation>
    </message>
    <message>
        <source>مرشح: %1</source>
        <translation>Filter: %1</translation>
    </message>
    <message>
        <source>السجل الحالي / عدد السجلات</source>
        <translation>Current record / number of records</translation>
    </message>
</context>
<context>
    <name>TableFileReader</name>
    <message>
        <source>an integer</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>a real number</source>
        <translation>a real number</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>a blob</source>
        <translation>a blob</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>it is a folder, not a table file</source>
        <translation>it is a folder, not a table file</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a table file</source>
        <translation>it is a named pipe (FIFO), not a table file</translation>
    </message>
    <message>
        <source>it is a character device, not a table file</source>
        <translation>it is a character device, not a table file</translation>
    </message>
    <message>
        <source>it is a block device, not a table file</source>
        <translation>it is a block device, not a table file</translation>
    </message>
    <message>
        <source>it is a socket, not a table file</source>
        <translation>it is a socket, not a table file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Cannot open table file &quot;%1&quot;: %2</source>
        <translation>Cannot open table file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>row %1, field &quot;%2&quot;: %3</source>
        <translation>row %1, field &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>the file is damaged (%1)</translation>
    </message>
    <message>
        <source>the file is not a table file (%1)</source>
        <translation>the file is not a table file (%1)</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>the file could not be read (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was being done: why it failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file is empty (0 bytes)</source>
        <translation>the file is empty (0 bytes)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>application id 0x%1 is not that of a table file (0x%2)</source>
        <translation>application id 0x%1 is not that of a table file (0x%2)</translation>
    </message>
    <message>
        <source>format version %1 is not supported (expected %2)</source>
        <translation>format version %1 is not supported (expected %2)</translation>
    </message>
    <message>
        <source>the file has no &quot;%1&quot; table</source>
        <translation>the file has no &quot;%1&quot; table</translation>
    </message>
    <message>
        <source>reading the schema</source>
        <translation>reading the schema</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a table</source>
        <translation>&quot;%1&quot; is not a table</translation>
    </message>
    <message>
        <source>reading the field list</source>
        <translation>reading the field list</translation>
    </message>
    <message>
        <source>more than %1 fields</source>
        <translation>more than %1 fields</translation>
    </message>
    <message>
        <source>field %1 of the field list: %2</source>
        <translation>field %1 of the field list: %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>position %1 where %2 was expected</source>
        <translation>position %1 where %2 was expected</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is not valid UTF-8</source>
        <translation>the name &quot;%1&quot; is not valid UTF-8</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is used twice</source>
        <translation>the name &quot;%1&quot; is used twice</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the unknown type &quot;%2&quot;</source>
        <translation>&quot;%1&quot; has the unknown type &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the size %2</source>
        <translation>&quot;%1&quot; has the size %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the required flag %2</source>
        <translation>&quot;%1&quot; has the required flag %2</translation>
    </message>
    <message>
        <source>the field list is empty</source>
        <translation>the field list is empty</translation>
    </message>
    <message>
        <source>reading the columns of the rows table</source>
        <translation>reading the columns of the rows table</translation>
    </message>
    <message>
        <source>the rows table has no column for field &quot;%1&quot;</source>
        <translation>the rows table has no column for field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>column %1 of the rows table is &quot;%2&quot; where field &quot;%3&quot; was expected</source>
        <translation>column %1 of the rows table is &quot;%2&quot; where field &quot;%3&quot; was expected</translation>
    </message>
    <message>
        <source>the rows table has the column &quot;%1&quot;, which is no field</source>
        <translation>the rows table has the column &quot;%1&quot;, which is no field</translation>
    </message>
    <message>
        <source>the fields hide the record order (rowid, _rowid_ and oid are all fields)</source>
        <translation>the fields hide the record order (rowid, _rowid_ and oid are all fields)</translation>
    </message>
    <message>
        <source>counting the rows</source>
        <translation>counting the rows</translation>
    </message>
    <message>
        <source>the rows table does not have one column per field</source>
        <translation>the rows table does not have one column per field</translation>
    </message>
    <message>
        <source>reading row %1</source>
        <translation>reading row %1</translation>
    </message>
    <message>
        <source>expected an integer, found %1</source>
        <translation>expected an integer, found %1</translation>
    </message>
    <message>
        <source>the integer %1 does not fit in 32 bits</source>
        <translation>the integer %1 does not fit in 32 bits</translation>
    </message>
    <message>
        <source>expected text, found %1</source>
        <translation>expected text, found %1</translation>
    </message>
    <message>
        <source>no value, but the field is required</source>
        <translation>no value, but the field is required</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
</context>
<context>
    <name>ViewSelection</name>
    <message>
        <source>ايات القرآن الكريم</source>
        <translation>Verses of the Quran</translation>
    </message>
    <message>
        <source>حروف القرآن الكريم</source>
        <translation>Letters of the Quran</translation>
    </message>
    <message>
        <source>سور القرآن الكريم</source>
        <translation>Suras of the Quran</translation>
    </message>
    <message>
        <source>عرض افقي لحروف سور القرآن الكريم</source>
        <translation>Letters per sura, across</translation>
    </message>
    <message>
        <source>قاموس كلمات القرآن الكريم بالتكرار</source>
        <translation>Words of the Quran, with repeats</translation>
    </message>
    <message>
        <source>قاموس كلمات القرآن الكريم بدون تكرار</source>
        <translation>Words of the Quran, no repeats</translation>
    </message>
    <message>
        <source>عرض عمودي لحروف سور القرآن الكريم 1</source>
        <translation>Letters per sura, down 1</translation>
    </message>
    <message>
        <source>عرض عمودي لحروف سور القرآن الكريم 2</source>
        <translation>Letters per sura, down 2</translation>
    </message>
    <message>
        <source>عرض نص القرآن 19 حرف للسطر</source>
        <translation>Text of the Quran, 19 letters a line</translation>
    </message>
    <message>
        <source> عرض نص القرآن الكريم آية آية</source>
        <translation>The text of the Quran, verse by verse</translation>
    </message>
    <message>
        <source> عرض نص القرآن الكريم حرف حرف</source>
        <translation>The text of the Quran, letter by letter</translation>
    </message>
    <message>
        <source>عرض سور القرآن الكريم</source>
        <translation>The suras of the Quran</translation>
    </message>
    <message>
        <source>عرض حروف سور القرآن الكريم 1</source>
        <translation>Letters of the suras 1</translation>
    </message>
    <message>
        <source>عرض حروف سور القرآن الكريم 2</source>
        <translation>Letters of the suras 2</translation>
    </message>
</context>
<context>
    <name>XlsxFile</name>
    <message>
        <source>Cannot save the workbook &quot;%1&quot;: %2</source>
        <translation>Cannot save the workbook &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>The file could not be written</translation>
    </message>
    <message>
        <source>Not enough memory to build the workbook</source>
        <translation>Not enough memory to build the workbook</translation>
    </message>
    <message>
        <source>%1 (while creating the file)</source>
        <translation>%1 (while creating the file)</translation>
    </message>
    <message>
        <source>%1 (in a temporary file of the spreadsheet library)</source>
        <translation>%1 (in a temporary file of the spreadsheet library)</translation>
    </message>
    <message>
        <source>%1 (while writing the compressed workbook)</source>
        <translation>%1 (while writing the compressed workbook)</translation>
    </message>
    <message>
        <source>The spreadsheet library failed while compressing the workbook</source>
        <translation>The spreadsheet library failed while compressing the workbook</translation>
    </message>
    <message>
        <source>The sheet name is not valid</source>
        <translation>The sheet name is not valid</translation>
    </message>
    <message>
        <source>A text is longer than the 32,767 characters a cell may hold</source>
        <translation>A text is longer than the 32,767 characters a cell may hold</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>تعذر تحميل ترجمة الواجهة، فتبقى بالعربية.</source>
        <translation>The interface translation could not be loaded; the interface stays in Arabic.</translation>
    </message>
</context>
<context>
    <name>velmora::CategoryButtons</name>
    <message>
        <source>قائمة العروض</source>
        <translation>List of views</translation>
    </message>
</context>
<context>
    <name>velmora::FilterBar</name>
    <message>
        <source>بين</source>
        <translation>between</translation>
    </message>
    <message>
        <source>ضمن القائمة</source>
        <translation>in the list</translation>
    </message>
    <message>
        <source>يحتوي</source>
        <translation>contains</translation>
    </message>
    <message>
        <source>يبدأ بـ</source>
        <translation>starts with</translation>
    </message>
    <message>
        <source>ينتهي بـ</source>
        <translation>ends with</translation>
    </message>
    <message>
        <source>تعبير نمطي</source>
        <translation>regular expression</translation>
    </message>
    <message>
        <source>الحقل</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>أو تعبير كامل: SORANO = 50 and HARF = &apos;ق&apos;</source>
        <translation>or a whole expression: SORANO = 50 and HARF = &apos;ق&apos;</translation>
    </message>
    <message>
        <source>وفي نص المدينة</source>
        <translation>and in the Madina text</translation>
    </message>
    <message>
        <source>تجاهل التشكيل وصور الألف</source>
        <translation>Ignore vowel marks and alef forms</translation>
    </message>
    <message>
        <source>الحركات والعلامات والتطويل؛ أ إ آ ٱ = ا، ة = ه، ى = ي، ؤ = و، ئ = ي</source>
        <translation>Vowel signs, marks and tatweel; أ إ آ ٱ = ا, ة = ه, ى = ي, ؤ = و, ئ = ي</translation>
    </message>
    <message>
        <source>تطبيق</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ترشيح:</source>
        <translation>Filter:</translation>
    </message>
</context>
<context>
    <name>velmora::TFormExport</name>
    <message>
        <source>المدونة: %1</source>
        <translation>Corpus: %1</translation>
    </message>
    <message>
        <source>عرض البيانات</source>
        <translation>Data view</translation>
    </message>
    <message>
        <source>فتح</source>
        <comment>title of the folder dialog</comment>
        <translation>Open a corpus folder</translation>
    </message>
    <message>
        <source>الانتقال إلى آية متاح في عرض الآيات وعرض الحروف وقاموس الكلمات بالتكرار</source>
        <translation>Go to verse works in the verse view, the letter view and the list of words with repeats</translation>
    </message>
    <message>
        <source>الانتقال إلى آية</source>
        <translation>Go to verse</translation>
    </message>
    <message>
        <source>السورة:الآية</source>
        <translation>sura:verse</translation>
    </message>
    <message>
        <source>اكتب رقم السورة ورقم الآية على الصورة سورة:آية، مثل 50:3</source>
        <translation>Type the sura number and the verse number as sura:verse, for example 50:3</translation>
    </message>
    <message>
        <source>الآية %1:%2 ليست بين السجلات المرشحة</source>
        <translation>Verse %1:%2 is not among the filtered records</translation>
    </message>
    <message>
        <source>الآية %1:%2 غير موجودة</source>
        <translation>Verse %1:%2 does not exist</translation>
    </message>
    <message>
        <source>بسم الله الرحمن الرحيم</source>
        <translation>In the name of God, the Most Gracious, the Most Merciful</translation>
    </message>
    <message>
        <source>الإصدار %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>ملف</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>فتح</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>نسخ</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>لصق</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>غلق</source>
        <translation>Clo&amp;se</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>إعانة</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>إعانة البرنامج</source>
        <translation>Program &amp;help</translation>
    </message>
    <message>
        <source>عن البرنامج</source>
        <translation>&amp;About the program</translation>
    </message>
    <message>
        <source>رسوم بيانية</source>
        <translation>&amp;Charts</translation>
    </message>
    <message>
        <source>ايات القرآن الكريم</source>
        <translation>Verses of the Quran</translation>
    </message>
    <message>
        <source>حروف القرآن الكريم</source>
        <translation>Letters of the Quran</translation>
    </message>
    <message>
        <source>سور القرآن الكريم</source>
        <translation>Suras of the Quran</translation>
    </message>
    <message>
        <source>عرض افقي لحروف سور القرآن الكريم</source>
        <translation>Letters per sura, across</translation>
    </message>
    <message>
        <source>قاموس كلمات القرآن الكريم بالتكرار</source>
        <translation>Words of the Quran, with repeats</translation>
    </message>
    <message>
        <source>قاموس كلمات القرآن الكريم بدون تكرار</source>
        <translation>Words of the Quran, no repeats</translation>
    </message>
    <message>
        <source>عرض عمودي لحروف سور القرآن الكريم</source>
        <translation>Letters per sura, down</translation>
    </message>
    <message>
        <source>عروض احصائية لمكونات نص القرآن الكريم</source>
        <translation>Statistics of the text of the Quran</translation>
    </message>
    <message>
        <source>تصدير محتوى البيانات</source>
        <translation>Export the data</translation>
    </message>
    <message>
        <source>إختيار عامل الفرز</source>
        <translation>Choose the sort key</translation>
    </message>
    <message>
        <source>عرض نص القرآن الكريم</source>
        <translation>Text of the Quran</translation>
    </message>
    <message>
        <source>...إختيار شكل التصدير</source>
        <translation>Choose the export format...</translation>
    </message>
    <message>
        <source>تصدير الى إكسال</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>تصدير الى  CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>تفعيل التصدير</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>انقر بالماوز على عنوان العمود الذي ترغب فرزه</source>
        <translation>Click the title of the column to sort by</translation>
    </message>
    <message>
        <source>عرض نص القرآن الكريم كاملا حسب الرسم الأول بدون شكل مع دمج الواو</source>
        <translation>The whole text of the Quran in its first script, without vowel marks, waw joined</translation>
    </message>
</context>
<context>
    <name>velmora::TFormQuranText</name>
    <message>
        <source>FormQuranText</source>
        <translation>Text of the Quran</translation>
    </message>
</context>
<context>
    <name>velmora::Table</name>
    <message>
        <source>Table &quot;%1&quot; has a field without a name</source>
        <translation>Table &quot;%1&quot; has a field without a name</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; is declared twice in table &quot;%2&quot;</source>
        <translation>Field &quot;%1&quot; is declared twice in table &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; of table &quot;%2&quot; has the size %3</source>
        <translation>Field &quot;%1&quot; of table &quot;%2&quot; has the size %3</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; not found in table &quot;%2&quot;</source>
        <translation>Field &quot;%1&quot; not found in table &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is not open</source>
        <translation>Table &quot;%1&quot; is not open</translation>
    </message>
    <message>
        <source>Field index %1 is out of range in table &quot;%2&quot;</source>
        <translation>Field index %1 is out of range in table &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Record %1 is out of range in table &quot;%2&quot;</source>
        <translation>Record %1 is out of range in table &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is not in edit mode</source>
        <translation>Table &quot;%1&quot; is not in edit mode</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; of table &quot;%2&quot; must have a value</source>
        <translation>Field &quot;%1&quot; of table &quot;%2&quot; must have a value</translation>
    </message>
    <message>
        <source>An index of table &quot;%1&quot; needs a name</source>
        <translation>An index of table &quot;%1&quot; needs a name</translation>
    </message>
    <message>
        <source>Index &quot;%1&quot; not found in table &quot;%2&quot;</source>
        <translation>Index &quot;%1&quot; not found in table &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no active index to search</source>
        <translation>Table &quot;%1&quot; has no active index to search</translation>
    </message>
</context>
</TS>
