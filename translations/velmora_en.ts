<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ar">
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
