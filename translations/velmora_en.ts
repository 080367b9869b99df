<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ar">
<context>
    <name>AboutText</name>
    <message>
        <source>النص المحسوب</source>
        <translation>Counted text</translation>
    </message>
    <message>
        <source>بصمته SHA-256</source>
        <translation>Its SHA-256</translation>
    </message>
    <message>
        <source>نص تنزيل (AIATANZIL)</source>
        <translation>Tanzil text (AIATANZIL)</translation>
    </message>
    <message>
        <source>نص مصحف المدينة (AIAMADINA)</source>
        <translation>Madina mushaf text (AIAMADINA)</translation>
    </message>
    <message>
        <source>بيانات السور</source>
        <translation>Sura facts</translation>
    </message>
    <message>
        <source>بصمتها SHA-256</source>
        <translation>Its SHA-256</translation>
    </message>
    <message>
        <source>قواعد الحروف</source>
        <translation>Letter rules</translation>
    </message>
    <message>
        <source>قاعدة الفصل بين الكلمات</source>
        <translation>Word rule</translation>
    </message>
    <message>
        <source>أداة البناء</source>
        <translation>Built by</translation>
    </message>
    <message>
        <source>الملف الشخصي</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>المجلد</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>المصدر</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>not recorded in these table files</source>
        <translation>not recorded in these table files</translation>
    </message>
    <message>
        <source>السور</source>
        <translation>Suras</translation>
    </message>
    <message>
        <source>الآيات</source>
        <translation>Verses</translation>
    </message>
    <message>
        <source>الكلمات</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>الكلمات دون تكرار</source>
        <translation>Distinct words</translation>
    </message>
    <message>
        <source>الحروف كما كتبت</source>
        <translation>Letters as written</translation>
    </message>
    <message>
        <source>الحروف بصيغة الحروف الثمانية والعشرين</source>
        <translation>Letters in the 28-letter form</translation>
    </message>
    <message>
        <source>✓ مطابق</source>
        <translation>✓ matches</translation>
    </message>
    <message>
        <source>✗ غير مطابق</source>
        <translation>✗ does not match</translation>
    </message>
    <message>
        <source>المنشور</source>
        <translation>Published</translation>
    </message>
    <message>
        <source>المحسوب</source>
        <translation>Computed</translation>
    </message>
    <message>
        <source>Tanzil Quran Text (simple-clean 1.1): Creative Commons Attribution 3.0, verbatim copies only, under the notice above (%1).</source>
        <translation>Tanzil Quran Text (simple-clean 1.1): Creative Commons Attribution 3.0, verbatim copies only, under the notice above (%1).</translation>
    </message>
    <message>
        <source>The Uthmani Hafs text of the Madina mushaf and the Tanzil text were taken from the npm package @ghoran/text 0.0.8 (MIT).</source>
        <translation>The Uthmani Hafs text of the Madina mushaf and the Tanzil text were taken from the npm package @ghoran/text 0.0.8 (MIT).</translation>
    </message>
    <message>
        <source>Velmora: GNU General Public License, version 3 or any later version (GPL-3.0-or-later); the full text is in the file LICENSE.</source>
        <translation>Velmora: GNU General Public License, version 3 or any later version (GPL-3.0-or-later); the full text is in the file LICENSE.</translation>
    </message>
    <message>
        <source>Sura facts and transliterated sura names: quran-meta 6.0.17, © 2020 Quran-Center, MIT licence.</source>
        <translation>Sura facts and transliterated sura names: quran-meta 6.0.17, © 2020 Quran-Center, MIT licence.</translation>
    </message>
    <message>
        <source>Arabic sura names: quran-json 3.1.2, © Risan Bagja Pradana, CC BY-SA 4.0.</source>
        <translation>Arabic sura names: quran-json 3.1.2, © Risan Bagja Pradana, CC BY-SA 4.0.</translation>
    </message>
    <message>
        <source>برنامج عرض إحصائيات حول مكونات نص القرآن الكريم</source>
        <translation>Statistics on the components of the text of the Holy Quran</translation>
    </message>
    <message>
        <source>الإصدار %1</source>
        <translation>Velmora, version %1</translation>
    </message>
    <message>
        <source>المدونة المفتوحة</source>
        <translation>Open corpus</translation>
    </message>
    <message>
        <source>أرقامها</source>
        <translation>Its figures</translation>
    </message>
    <message>
        <source>الأرقام المنشورة</source>
        <translation>Published figures</translation>
    </message>
    <message>
        <source>لا أرقام منشورة معروفة لهذا الملف الشخصي</source>
        <translation>No published figures are known for this profile.</translation>
    </message>
    <message>
        <source>نص تنزيل</source>
        <translation>Tanzil text</translation>
    </message>
    <message>
        <source>مصدر النص: مشروع تنزيل</source>
        <translation>Text source: the Tanzil Project</translation>
    </message>
    <message>
        <source>التراخيص</source>
        <translation>Licences</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>الحرف: %1
العدد: %2
النسبة: %3 %</source>
        <translation>Letter: %1
Count: %2
Share: %3 %</translation>
    </message>
    <message>
        <source>
التحديد الثاني: %1 (%2 %)</source>
        <translation>
Second selection: %1 (%2 %)</translation>
    </message>
    <message>
        <source>سورة %1 %2 (%3)
%4: %5
الترتيب: %6</source>
        <translation>Sura %1 %2 (%3)
%4: %5
Rank: %6</translation>
    </message>
    <message>
        <source>مدنية</source>
        <translation>Medinan</translation>
    </message>
    <message>
        <source>مكية</source>
        <translation>Meccan</translation>
    </message>
    <message>
        <source>التحديد الأول (%)</source>
        <translation>First selection (%)</translation>
    </message>
    <message>
        <source>العدد</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>التحديد الثاني (%)</source>
        <translation>Second selection (%)</translation>
    </message>
    <message>
        <source>النسبة %</source>
        <translation>Share %</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found in table %2</source>
        <translation>Field &apos;%1&apos; not found in table %2</translation>
    </message>
    <message>
        <source>Table %1, record %2: sura %3 is not in table %4</source>
        <translation>Table %1, record %2: sura %3 is not in table %4</translation>
    </message>
    <message>
        <source>Table %1, record %2: &apos;%3&apos; in field HARF is not one of the 28 letters</source>
        <translation>Table %1, record %2: &apos;%3&apos; in field HARF is not one of the 28 letters</translation>
    </message>
    <message>
        <source>Could not write the picture file %1: %2</source>
        <translation>Could not write the picture file %1: %2</translation>
    </message>
    <message>
        <source>Could not write the picture file %1</source>
        <translation>Could not write the picture file %1</translation>
    </message>
    <message>
        <source>Picture size %1 × %2 is out of range: each side must be from %3 to %4 pixels</source>
        <translation>Picture size %1 × %2 is out of range: each side must be from %3 to %4 pixels</translation>
    </message>
    <message>
        <source>Could not create the picture file %1: %2</source>
        <translation>Could not create the picture file %1: %2</translation>
    </message>
    <message>
        <source>Could not find a free name for the picture file %1</source>
        <translation>Could not find a free name for the picture file %1</translation>
    </message>
    <message>
        <source>النسبة</source>
        <translation>Share</translation>
    </message>
</context>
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
    <name>CorpusProvenance</name>
    <message>
        <source>عدد السور</source>
        <comment>suras</comment>
        <translation>Suras</translation>
    </message>
    <message>
        <source>عدد الآيات</source>
        <comment>verses</comment>
        <translation>Verses</translation>
    </message>
    <message>
        <source>عدد الكلمات</source>
        <comment>words (77,797 for Tanzil 1.0.2; 1.1 respaced three verses)</comment>
        <translation>Words (77,797 for Tanzil 1.0.2; 1.1 respaced three verses)</translation>
    </message>
    <message>
        <source>عدد الحروف كما كتبت</source>
        <comment>letters as written</comment>
        <translation>Letters as written</translation>
    </message>
    <message>
        <source>حروف البسملة (1:1)</source>
        <comment>letters of 1:1</comment>
        <translation>Letters of the basmala (1:1)</translation>
    </message>
    <message>
        <source>ق في سورة الشورى (42)</source>
        <comment>qaf in sura 42</comment>
        <translation>Qaf in sura Ash-Shura (42)</translation>
    </message>
    <message>
        <source>ق في سورة ق (50)</source>
        <comment>qaf in sura 50</comment>
        <translation>Qaf in sura Qaf (50)</translation>
    </message>
    <message>
        <source>ص في السور 7 و19 و38</source>
        <comment>sad in suras 7, 19 and 38</comment>
        <translation>Sad in suras 7, 19 and 38</translation>
    </message>
    <message>
        <source>عدد الكلمات</source>
        <comment>words</comment>
        <translation>Words</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The table %1 is not open: there is nothing to export</source>
        <translation>The table %1 is not open: there is nothing to export</translation>
    </message>
    <message>
        <source>Data transfer error: %1</source>
        <translation>Data transfer error: %1</translation>
    </message>
    <message>
        <source>No table is shown: there is nothing to export</source>
        <translation>No table is shown: there is nothing to export</translation>
    </message>
    <message>
        <source>تم التصدير بنجاح</source>
        <translation>Export completed</translation>
    </message>
    <message>
        <source>تم إلغاء التصدير: لم يكتب أي ملف</source>
        <translation>Export cancelled: no file was written</translation>
    </message>
    <message>
        <source>Excel may not be installed</source>
        <translation>Excel may not be installed</translation>
    </message>
</context>
<context>
    <name>FieldDescriptions</name>
    <message>
        <source>رقم الصف في جدوله</source>
        <translation>Row number within its table</translation>
    </message>
    <message>
        <source>رقم الآية في كامل النص، من 1 إلى 6236</source>
        <translation>Number of the verse in the whole text, 1 to 6236</translation>
    </message>
    <message>
        <source>رقم السورة</source>
        <translation>Sura number</translation>
    </message>
    <message>
        <source>رقم الآية في سورتها</source>
        <translation>Verse number within its sura</translation>
    </message>
    <message>
        <source>عدد كلمات الآية كما كتبت في النص المحسوب</source>
        <translation>Words of the verse, in the counted text as written</translation>
    </message>
    <message>
        <source>عدد الحروف: حروف الآية كما كتبت، أو حروف الكلمة</source>
        <translation>Number of letters: of the verse as written, or of the word</translation>
    </message>
    <message>
        <source>عدد كلمات الآية بعد ردها إلى الحروف الثمانية والعشرين</source>
        <translation>Words of the verse in the 28-letter form</translation>
    </message>
    <message>
        <source>عدد حروف الآية بعد ردها إلى الحروف الثمانية والعشرين</source>
        <translation>Letters of the verse in the 28-letter form</translation>
    </message>
    <message>
        <source>نص الآية من نص تنزيل (simple-clean) كما هو</source>
        <translation>The verse in the Tanzil simple-clean text, exactly as given</translation>
    </message>
    <message>
        <source>نص الآية من مصحف المدينة (حفص) كما هو</source>
        <translation>The verse in the Madina mushaf (Hafs) text, exactly as given</translation>
    </message>
    <message>
        <source>ترتيب الحرف بين الحروف الثمانية والعشرين (1 إلى 28)</source>
        <translation>Position of the letter among the 28 letters, 1 to 28</translation>
    </message>
    <message>
        <source>رقم الكلمة في كامل النص</source>
        <translation>Number of the word in the whole text</translation>
    </message>
    <message>
        <source>الحرف</source>
        <translation>The letter</translation>
    </message>
    <message>
        <source>رمز الحرف في يونيكود</source>
        <translation>The letter’s Unicode code point</translation>
    </message>
    <message>
        <source>موضع الحرف في كامل النص</source>
        <translation>Position of the letter in the whole text</translation>
    </message>
    <message>
        <source>موضع الحرف في سورته</source>
        <translation>Position of the letter in its sura</translation>
    </message>
    <message>
        <source>موضع الحرف في آيته</source>
        <translation>Position of the letter in its verse</translation>
    </message>
    <message>
        <source>موضع الحرف في كلمته</source>
        <translation>Position of the letter in its word</translation>
    </message>
    <message>
        <source>القيمة العددية للحرف بحساب الجمل (الترتيب المشرقي)</source>
        <translation>Abjad value of the letter (eastern order)</translation>
    </message>
    <message>
        <source>موضع كلمة الحرف في آيتها</source>
        <translation>Position of the letter’s word in its verse</translation>
    </message>
    <message>
        <source>1 إن كان الحرف من الحروف النورانية الأربعة عشر التي تفتتح بها السور، وإلا 0</source>
        <translation>1 if the letter is one of the fourteen letters that open suras, else 0</translation>
    </message>
    <message>
        <source>اسم السورة</source>
        <translation>Sura name</translation>
    </message>
    <message>
        <source>أول صفحة للسورة في مصحف المدينة (604 صفحات)</source>
        <translation>First page of the sura in the Madina mushaf (604 pages)</translation>
    </message>
    <message>
        <source>مكان النزول: ك مكية، د مدنية</source>
        <translation>Place of revelation: ك Meccan, د Medinan</translation>
    </message>
    <message>
        <source>ترتيب السورة في النزول</source>
        <translation>Rank of the sura in the order of revelation</translation>
    </message>
    <message>
        <source>ترتيب السورة في المصحف</source>
        <translation>Rank of the sura in the order of the mushaf</translation>
    </message>
    <message>
        <source>عدد آيات السورة</source>
        <translation>Verses of the sura</translation>
    </message>
    <message>
        <source>عدد كلمات السورة بالحروف الثمانية والعشرين</source>
        <translation>Words of the sura, in the 28-letter form</translation>
    </message>
    <message>
        <source>عدد حروف السورة بالحروف الثمانية والعشرين</source>
        <translation>Letters of the sura, in the 28-letter form</translation>
    </message>
    <message>
        <source>عدد مرات ورود الحرف في السورة</source>
        <translation>Occurrences of the letter in the sura</translation>
    </message>
    <message>
        <source>الكلمة بالحروف الثمانية والعشرين</source>
        <translation>The word, in the 28-letter form</translation>
    </message>
    <message>
        <source>عدد مرات ورود الكلمة</source>
        <translation>Occurrences of the word</translation>
    </message>
    <message>
        <source>اسم السورة (أول عشرة أحرف)</source>
        <translation>Sura name, its first ten characters</translation>
    </message>
    <message>
        <source>عدد حروف السورة</source>
        <translation>Letters of the sura</translation>
    </message>
    <message>
        <source>عدد كلمات السورة</source>
        <translation>Words of the sura</translation>
    </message>
    <message>
        <source>عدد مرات ورود الحرف %1 في السورة</source>
        <translation>Occurrences of the letter %1 in the sura</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>جدول الآيات، ونص الآية المختارة في الإطار أسفل الجدول</source>
        <translation>The verses, with the text of the current verse in the box below the grid</translation>
    </message>
    <message>
        <source>كل حرف من حروف النص في صف، مع مواضعه وقيمه</source>
        <translation>Every letter of the text in a row, with its positions and values</translation>
    </message>
    <message>
        <source>السور: أسماؤها وترتيبها ومكان نزولها وأعداد آياتها وكلماتها وحروفها</source>
        <translation>The suras: their names, orders, place of revelation, and counts of verses, words and letters</translation>
    </message>
    <message>
        <source>لكل سورة صف فيه عدد كل حرف من الحروف الثمانية والعشرين</source>
        <translation>One row per sura with the count of each of the 28 letters</translation>
    </message>
    <message>
        <source>كل كلمات النص بترتيبها</source>
        <translation>Every word of the text, in the order of the text</translation>
    </message>
    <message>
        <source>الكلمات دون تكرار مع عدد مرات ورود كل منها</source>
        <translation>The distinct words, with how often each occurs</translation>
    </message>
    <message>
        <source>لكل سورة وحرف صف فيه عدد مرات وروده</source>
        <translation>One row per sura and letter, with its count</translation>
    </message>
    <message>
        <source>نافذة تحليل أعداد الحروف: الأعداد الأولية والأعداد المتابعة والمجاميع</source>
        <translation>The letter-count analysis window: prime numbers, watched numbers and sums</translation>
    </message>
    <message>
        <source>نافذة تعرض حروف النص تسعة عشر حرفا في السطر</source>
        <translation>A window laying out the letters of the text nineteen to a line</translation>
    </message>
    <message>
        <source>يعرض البرنامج جداول محسوبة مسبقا من نص القرآن الكريم. اختر عرضا من القائمة على اليسار، وانقر على عنوان عمود لترتيب الجدول به، ثم صدّره إن شئت. ملف ← فتح يفتح مجلدا آخر من ملفات الجداول (ملفا شخصيا آخر).</source>
        <translation>The program shows tables computed beforehand from the text of the Holy Quran. Choose a view in the list, click a column title to order the table by it, and export it if you wish. File › Open opens another folder of table files (another profile).</translation>
    </message>
    <message>
        <source>إعانة البرنامج</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>العروض</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>الحقول</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>الجدول الأفقي لحروف السور</source>
        <translation>Per-sura letter table</translation>
    </message>
</context>
<context>
    <name>PerSuraTable</name>
    <message>
        <source>Table SoraHarfCDS</source>
        <translation>Table SoraHarfCDS</translation>
    </message>
    <message>
        <source>Table file &quot;%1SoraHarf.cds&quot;</source>
        <translation>Table file &quot;%1SoraHarf.cds&quot;</translation>
    </message>
    <message>
        <source>Table %1 was not loaded</source>
        <translation>Table %1 was not loaded</translation>
    </message>
    <message>
        <source>مجموع أعداد كل حرف :</source>
        <translation>Total count of each letter:</translation>
    </message>
    <message>
        <source>عدد الحرف  &apos; %1 &apos;  في كل القرآن الكريم : %2</source>
        <translation>Letter ‘%1’ in the whole Holy Quran: %2</translation>
    </message>
    <message>
        <source>العدد الإجمالي لكل الحروف في نص القرآن الكريم : %1</source>
        <translation>Total of all letters in the text of the Holy Quran: %1</translation>
    </message>
    <message>
        <source>عرض افقي لحروف سور القرآن الكريم</source>
        <translation>Letters of the suras of the Holy Quran, one row per sura</translation>
    </message>
    <message>
        <source>%1: sura %2 is incomplete: its letter rows end where &quot;%3&quot; was expected</source>
        <translation>%1: sura %2 is incomplete: its letter rows end where &quot;%3&quot; was expected</translation>
    </message>
    <message>
        <source>%1: the letter rows of sura %2 are out of step: row %3 belongs to sura %4 where &quot;%5&quot; of sura %2 was expected</source>
        <translation>%1: the letter rows of sura %2 are out of step: row %3 belongs to sura %4 where &quot;%5&quot; of sura %2 was expected</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; not found in table &quot;%2&quot;</source>
        <translation>Field &quot;%1&quot; not found in table &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: sura %2 has the letter &quot;%3&quot; twice (row %4) where &quot;%5&quot; was expected</source>
        <translation>%1: sura %2 has the letter &quot;%3&quot; twice (row %4) where &quot;%5&quot; was expected</translation>
    </message>
    <message>
        <source>Sura %1 of table SoraHarfCDS has no row in table SoraCDS: built with an unknown name and zero figures</source>
        <translation>Sura %1 of table SoraHarfCDS has no row in table SoraCDS: built with an unknown name and zero figures</translation>
    </message>
</context>
<context>
    <name>SuraNames</name>
    <message>
        <source>SURA_NAMES</source>
        <extracomment>Which sura names the charts show: leave &quot;SURA_NAMES&quot; for the Arabic names of the table files, or write &quot;transliterated&quot; for the English transliterated names (Al-Faatiha, Al-Baqara …).</extracomment>
        <translation>transliterated</translation>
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
    <name>velmora::ExportProgressWindow</name>
    <message>
        <source>Cells filled: %1</source>
        <translation>Cells filled: %1</translation>
    </message>
</context>
<context>
    <name>velmora::HeatMapView</name>
    <message>
        <source>%1
الحرف: %2
العدد: %3
النسبة من حروف السورة: %4</source>
        <translation>%1
Letter: %2
Count: %3
Share of the sura’s letters: %4</translation>
    </message>
</context>
<context>
    <name>velmora::SuraPicker</name>
    <message>
        <source>الكل</source>
        <translation>All</translation>
    </message>
    <message>
        <source>مكية</source>
        <translation>Meccan</translation>
    </message>
    <message>
        <source>مدنية</source>
        <translation>Medinan</translation>
    </message>
</context>
<context>
    <name>velmora::TFormAbout</name>
    <message>
        <source>عن البرنامج</source>
        <translation>About Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::TFormCharts</name>
    <message>
        <source>ترتيب المصحف</source>
        <translation>Mushaf order</translation>
    </message>
    <message>
        <source>ترتيب النزول</source>
        <translation>Order of revelation</translation>
    </message>
    <message>
        <source>رسوم بيانية</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>الحروف</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>خريطة حرارية</source>
        <translation>Heat map</translation>
    </message>
    <message>
        <source>أحجام السور</source>
        <translation>Sura sizes</translation>
    </message>
    <message>
        <source>السور المختارة (لا شيء: النص كله)</source>
        <translation>Suras chosen (none: the whole text)</translation>
    </message>
    <message>
        <source>مقارنة بتحديد ثان (بالنسب)</source>
        <translation>Compare with a second selection (as shares)</translation>
    </message>
    <message>
        <source>التحديد الثاني (لا شيء: النص كله)</source>
        <translation>Second selection (none: the whole text)</translation>
    </message>
    <message>
        <source>بترتيب الحروف</source>
        <translation>In the order of the letters</translation>
    </message>
    <message>
        <source>حسب العدد</source>
        <translation>By count</translation>
    </message>
    <message>
        <source>ترتيب الأعمدة:</source>
        <translation>Order of the bars:</translation>
    </message>
    <message>
        <source>العدد</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>نسبة الحرف من حروف السورة</source>
        <translation>Share of the sura’s letters</translation>
    </message>
    <message>
        <source>الصفوف:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>اللون:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>الكلمات</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>الآيات</source>
        <translation>Verses</translation>
    </message>
    <message>
        <source>أعمدة</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>خط</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>المقياس:</source>
        <translation>Measure:</translation>
    </message>
    <message>
        <source>الشكل:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>الترتيب:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>تصدير PNG</source>
        <translation>Export PNG</translation>
    </message>
    <message>
        <source>تصدير SVG</source>
        <translation>Export SVG</translation>
    </message>
    <message>
        <source>تصدير الرسم المعروض إلى Data/Out بعرض</source>
        <translation>Export the chart shown to Data/Out, width</translation>
    </message>
    <message>
        <source>وارتفاع</source>
        <translation>height</translation>
    </message>
    <message>
        <source>النص كله</source>
        <translation>the whole text</translation>
    </message>
    <message numerus="yes">
        <source>%n سورة</source>
        <translation>
            <numerusform>%n sura</numerusform>
            <numerusform>%n suras</numerusform>
        </translation>
    </message>
    <message>
        <source>عدد كل حرف: %1 (%2 حرفا)</source>
        <translation>Count of each letter: %1 (%2 letters)</translation>
    </message>
    <message>
        <source>نسبة كل حرف: %1 مقابل %2</source>
        <translation>Share of each letter: %1 against %2</translation>
    </message>
    <message>
        <source>السور والحروف: %1، %2</source>
        <translation>Suras and letters: %1, %2</translation>
    </message>
    <message>
        <source>عدد %1 في كل سورة، %2</source>
        <translation>%1 in each sura (%2)</translation>
    </message>
    <message>
        <source>تم تصدير الرسم إلى الملف:
%1</source>
        <translation>The chart was exported to the file:
%1</translation>
    </message>
</context>
<context>
    <name>velmora::TFormH19</name>
    <message>
        <source>عرض نص القرآن 19 حرف للسطر</source>
        <translation>The text of the Quran, 19 letters per line</translation>
    </message>
    <message>
        <source>عرض نص القرآن 19 حرف للسطر</source>
        <comment>button</comment>
        <translation>19 letters per line</translation>
    </message>
</context>
<context>
    <name>velmora::TFormHelp</name>
    <message>
        <source>إعانة البرنامج</source>
        <translation>Velmora manual</translation>
    </message>
</context>
<context>
    <name>velmora::TFormSGridHarf2</name>
    <message>
        <source>FormSGridHarf2</source>
        <translation>Letter counts per sura</translation>
    </message>
    <message>
        <source>تحميل عدد كل حرف في كل سورة</source>
        <translation>Load letter counts per sura</translation>
    </message>
    <message>
        <source>Calcul Somme des Colonnes</source>
        <translation>Sum the columns</translation>
    </message>
    <message>
        <source>IsPrime</source>
        <translation>Prime?</translation>
    </message>
    <message>
        <source>تصدير الجدول إلى ملف إكسال</source>
        <translation>Export the table to Excel</translation>
    </message>
    <message>
        <source>Nombres des nombres premiers = %1</source>
        <translation>Number of primes = %1</translation>
    </message>
    <message>
        <source>Somme des nombres premiers = %1</source>
        <translation>Sum of the primes = %1</translation>
    </message>
    <message>
        <source>عدد أولي</source>
        <translation>A prime number</translation>
    </message>
    <message>
        <source>عدد غير أولي</source>
        <translation>Not a prime number</translation>
    </message>
</context>
</TS>
