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
    <message>
        <source>حقل النص المحسوب في Quran.cds</source>
        <translation>Counted text field in Quran.cds</translation>
    </message>
    <message>
        <source>⚠ المدونة غير متسقة: جداولها لا يوافق بعضها بعضا</source>
        <translation>⚠ The corpus is inconsistent: its tables disagree</translation>
    </message>
    <message>
        <source>Tanzil Quran Text (Uthmani 1.0.2), © 2008-2010 Tanzil.net: Creative Commons Attribution 3.0, verbatim copies only, under its notice, shown with the uthmani profile (%1).</source>
        <translation>Tanzil Quran Text (Uthmani 1.0.2), © 2008-2010 Tanzil.net: Creative Commons Attribution 3.0, verbatim copies only, under its notice, shown with the uthmani profile (%1).</translation>
    </message>
    <message>
        <source>Quranic Arabic Corpus (morphology 0.4), © 2011 Kais Dukes: GNU General Public License, verbatim copies only, with its notice and a link to its source (%1).</source>
        <translation>Quranic Arabic Corpus (morphology 0.4), © 2011 Kais Dukes: GNU General Public License, verbatim copies only, with its notice and a link to its source (%1).</translation>
    </message>
    <message>
        <source>إشعار النص المحسوب</source>
        <translation>Notice of the counted text</translation>
    </message>
    <message>
        <source>نسبة كلمات الملف الشخصي المحللة</source>
        <translation>Share of the profile&apos;s words analysed</translation>
    </message>
    <message>
        <source>كلمات الملف الشخصي المحللة</source>
        <translation>Words of the profile analysed</translation>
    </message>
    <message>
        <source>The Uthmani text and the morphology were taken unchanged from the Text-Fabric edition q-ran/quran by Dirk Roorda and Cornelis van Lit, Creative Commons Attribution 4.0 (%1); its code, © 2019 Dirk Roorda, is under the MIT licence.</source>
        <translation>The Uthmani text and the morphology were taken unchanged from the Text-Fabric edition q-ran/quran by Dirk Roorda and Cornelis van Lit, Creative Commons Attribution 4.0 (%1); its code, © 2019 Dirk Roorda, is under the MIT licence.</translation>
    </message>
    <message>
        <source>صرف الكلمات</source>
        <translation>Morphology</translation>
    </message>
    <message>
        <source>المصدر: صرف المدونة القرآنية العربية 0.4 (Quranic Arabic Corpus، © 2011 Kais Dukes، رخصة GNU العامة): كل كلمة مقطعة إلى سوابق وجذع ولواحق، لكل قطعة لمتها وجذرها وقسمها من الكلام وعددها وجنسها وشخصها وإعرابها وخصائص الفعل، بصيغة خصائص Text-Fabric من المستودع q-ran/quran (المجلد tf/0.4) الذي حولها إليها Dirk Roorda وCornelis van Lit، برخصة Creative Commons Attribution 4.0. نسخت الملفات كما هي.</source>
        <translation>Source: the Quranic Arabic Corpus 0.4 morphology (© 2011 Kais Dukes, GNU General Public License): every word split into prefix, stem and suffix segments, each with its lemma, root, part of speech, number, gender, person, case and verb features, as the Text-Fabric features of the repository q-ran/quran (folder tf/0.4), into which Dirk Roorda and Cornelis van Lit converted it, under Creative Commons Attribution 4.0. The files were copied unchanged.</translation>
    </message>
    <message>
        <source>ما يشتقه البرنامج منها: جدول Morphology (Morphology.cds) في كل ملف شخصي، صف لكل قطعة فيه السورة والآية ورقم الكلمة في كلمات الملف الشخصي نفسه واللمة والجذر بالحرف العربي وبنقحرة المدونة وقسم الكلام والعدد وسائر الخصائص. تغيير في الصيغة لا في المحتوى. على النص العثماني uthmani كلمات المدونة هي كلمات النص؛ وعلى نصوص madina وtanzil وimla ينقل التحليل كلمة كلمة بمحاذاة الكلمات، والكلمة التي لا تحاذى لا تحليل لها.</source>
        <translation>What the program derives from it: a Morphology table (Morphology.cds) in every profile, one row per segment with the sura, the verse, the word&apos;s number in the profile&apos;s own words, the lemma and the root in Arabic script and in the corpus&apos;s transliteration, the part of speech, the number and the other features. It is a change of format, not of content. On the uthmani text the corpus&apos;s words are the text&apos;s words; on the madina, tanzil and imla texts the analysis is carried over word by word through the word alignment, and a word that does not align gets no analysis.</translation>
    </message>
    <message>
        <source>لا جدول Morphology في هذا الملف الشخصي</source>
        <translation>This profile has no Morphology table</translation>
    </message>
    <message>
        <source>إشعار المدونة القرآنية العربية، كما هو</source>
        <translation>The notice of the Quranic Arabic Corpus, verbatim</translation>
    </message>
    <message>
        <source>النص المحلل في المدونة</source>
        <translation>Text the corpus annotates</translation>
    </message>
    <message>
        <source>كلمات الملف الشخصي</source>
        <translation>Words of the profile</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1، السطر %2: العمود «%3» مكرر</source>
        <translation>%1, line %2: the column &quot;%3&quot; is given twice</translation>
    </message>
    <message>
        <source>%1، السطر %2: لا عمود «%3» في سطر العناوين</source>
        <translation>%1, line %2: the header line has no column &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1، السطر %2: %3 خانات والعناوين %4</source>
        <translation>%1, line %2: %3 cells for %4 columns</translation>
    </message>
    <message>
        <source>%1، السطر %2: خانة المعرّف أو الادعاء فارغة</source>
        <translation>%1, line %2: the id or the claim is empty</translation>
    </message>
    <message>
        <source>%1، السطر %2: المعرّف «%3» مستعمل من قبل</source>
        <translation>%1, line %2: the id &quot;%3&quot; is already used</translation>
    </message>
    <message>
        <source>%1، السطر %2: الرقم المنشور «%3» ليس عددا صحيحا</source>
        <translation>%1, line %2: the stated figure &quot;%3&quot; is not a whole number</translation>
    </message>
    <message>
        <source>%1: لا سطر عناوين في الملف</source>
        <translation>%1: the file has no header line</translation>
    </message>
    <message>
        <source>تعذرت قراءة فهرس الادعاءات %1: %2</source>
        <translation>Cannot read the catalogue of claims %1: %2</translation>
    </message>
    <message>
        <source>جزء فارغ بين علامتي + في «%1»</source>
        <translation>an empty part between two + in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>في «%1» تأتي الخاصية (%2) بعد الجزء الأخير وحده</source>
        <translation>in &quot;%1&quot; the property (%2) comes after the last part only</translation>
    </message>
    <message>
        <source>لم يفحص: %1</source>
        <translation>not checked: %1</translation>
    </message>
    <message>
        <source>%1 في %2 (المنشور %3)</source>
        <translation>%1 under %2 (stated %3)</translation>
    </message>
    <message>
        <source>؛ الرقم المنشور مطابق</source>
        <translation>; the stated figure is reproduced</translation>
    </message>
    <message>
        <source>؛ لا يطابق الرقم المنشور أيا من المتغيرات الـ%1 المجربة</source>
        <translation>; the stated figure is reproduced under none of the %1 variants tried</translation>
    </message>
    <message>
        <source>؛ يطابق الرقم المنشور %1 فقط من المتغيرات الـ%2 المجربة: %3</source>
        <translation>; the stated figure is reproduced only under %1 of the %2 variants tried: %3</translation>
    </message>
    <message>
        <source>، و%1 غيرها</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>؛ الخاصية صحيحة</source>
        <translation>; the property holds</translation>
    </message>
    <message>
        <source>؛ الخاصية غير صحيحة</source>
        <translation>; the property does not hold</translation>
    </message>
    <message>
        <source> (تصح في %1 من المتغيرات المجربة)</source>
        <translation> (it holds under %1 of the variants tried)</translation>
    </message>
    <message>
        <source>؛ الكمية غير موجودة (0)</source>
        <translation>; the quantity is absent (0)</translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>الكمية نفسها في %1 سور مختلفة تسحب بالتساوي دون إرجاع</source>
        <translation>the same quantity over %1 distinct suras drawn uniformly without replacement</translation>
    </message>
    <message>
        <source>هذه الكمية في كل مجموعة من %1 سور</source>
        <translation>this quantity over every set of %1 suras</translation>
    </message>
    <message>
        <source>%1 من الحروف الـ%2 في كل مجموعة من %3 سور</source>
        <translation>%1 letter(s) of the %2 over every set of %3 suras</translation>
    </message>
    <message>
        <source>الكمية نفسها في %1 آيات متتالية تبدأ بآية تسحب بالتساوي</source>
        <translation>the same quantity over %1 consecutive verses starting at a verse drawn uniformly</translation>
    </message>
    <message>
        <source>هذه الكمية في كل سلسلة من %1 آيات متتالية</source>
        <translation>this quantity over every run of %1 consecutive verses</translation>
    </message>
    <message>
        <source>الكمية نفسها لـ%1 من الحروف تسحب بالتساوي من الـ%2، في النص كله</source>
        <translation>the same quantity for %1 letter(s) drawn uniformly from the %2, over the whole text</translation>
    </message>
    <message>
        <source>كل اختيار لـ%1 من الحروف الـ%2، في النص كله</source>
        <translation>every choice of %1 letter(s) of the %2, over the whole text</translation>
    </message>
    <message>
        <source>الكمية نفسها في سلسلة سور متتالية تسحب بالتساوي من %1 سلسلة</source>
        <translation>the same quantity over a run of consecutive suras drawn uniformly from the %1 runs</translation>
    </message>
    <message>
        <source>هذه الكمية في كل سلسلة من السور المتتالية</source>
        <translation>this quantity over every run of consecutive suras</translation>
    </message>
    <message>
        <source>الكمية نفسها لصيغة كلمة تسحب بالتساوي من %1 صيغة هي الأقرب في عددها إلى عدد الصيغة المدعاة %2 (من %3 إلى %4 مرة)، في النص كله</source>
        <translation>the same quantity for a word form drawn uniformly from the %1 forms closest in count to the claimed form’s %2 (from %3 to %4 times), over the whole text</translation>
    </message>
    <message>
        <source>الكمية نفسها لصيغة كلمة تسحب بالتساوي من %1 صيغة ترد من %2 إلى %3 مرة (من نصف عدد الصيغة المدعاة %4 إلى ضعفه)، في النص كله</source>
        <translation>the same quantity for a word form drawn uniformly from the %1 forms occurring %2 to %3 times (from half to twice the claimed form’s %4), over the whole text</translation>
    </message>
    <message>
        <source>كل صيغة كلمة من هذا النطاق، في النص كله</source>
        <translation>every word form of this range, over the whole text</translation>
    </message>
    <message>
        <source>أولي</source>
        <translation>prime</translation>
    </message>
    <message>
        <source>غير أولي</source>
        <translation>not prime</translation>
    </message>
    <message>
        <source>الكمية نفسها لعائلة كلمة تسحب بالتساوي من %1 عائلة هي الأقرب في عددها إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله</source>
        <translation>the same quantity for a word family drawn uniformly from the %1 families whose counts are nearest to the claim&apos;s %2 (%3 to %4 times), over the whole text</translation>
    </message>
    <message>
        <source>الكمية نفسها لعائلة كلمة تسحب بالتساوي من %1 عائلة ترد من %2 إلى %3 مرة (من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله</source>
        <translation>the same quantity for a word family drawn uniformly from the %1 families that occur %2 to %3 times (half to double the claim&apos;s %4), over the whole text</translation>
    </message>
    <message>
        <source>كل عائلة كلمة من هذا النطاق، في النص كله</source>
        <translation>every word family of that band, over the whole text</translation>
    </message>
    <message>
        <source>الكمية نفسها لعبارة من %1 كلمات متتالية تسحب بالتساوي من %2 عبارة من %1 كلمات (داخل آية) هي الأقرب في عددها إلى عدد العبارة المدعاة %3 (من %4 إلى %5 مرة)، في النص كله</source>
        <translation>the same quantity for a phrase of %1 consecutive words drawn uniformly from the %2 phrases of %1 words (within a verse) whose counts are nearest to the claim&apos;s %3 (%4 to %5 times), over the whole text</translation>
    </message>
    <message>
        <source>الكمية نفسها لعبارة من %1 كلمات متتالية تسحب بالتساوي من %2 عبارة من %1 كلمات (داخل آية) ترد من %3 إلى %4 مرة (من نصف عدد العبارة المدعاة %5 إلى ضعفه)، في النص كله</source>
        <translation>the same quantity for a phrase of %1 consecutive words drawn uniformly from the %2 phrases of %1 words (within a verse) that occur %3 to %4 times (half to double the claim&apos;s %5), over the whole text</translation>
    </message>
    <message>
        <source>كل عبارة من %1 كلمات من هذا النطاق، في النص كله</source>
        <translation>every phrase of %1 words of that band, over the whole text</translation>
    </message>
    <message>
        <source>لا يعرض النص أي كمية من هذا الشكل تسحب</source>
        <translation>the text offers no quantity of this shape to draw</translation>
    </message>
    <message>
        <source>لا يعرض هذا الشكل إلا كمية واحدة هي كمية الادعاء نفسها، فلا شيء تقارن به</source>
        <translation>this shape offers one quantity only, the claim&apos;s own, so there is nothing to compare it with</translation>
    </message>
    <message>
        <source>لم يقيَّم تحت كل المتغيرات إلا %1 من %2 سحبة في الوقت المتاح، وهو أقل من %3 سحبة تلزم لنسبة ذات معنى</source>
        <translation>only %1 of the %2 draws could be evaluated under every variant in the time allowed, fewer than the %3 a share needs to mean anything</translation>
    </message>
    <message>
        <source>الكمية نفسها لجذر يسحب بالتساوي من %1 جذرا هي الأقرب في عددها إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله</source>
        <translation>the same quantity for a root drawn uniformly from the %1 roots whose counts are nearest to the claim&apos;s %2 (%3 to %4 times), over the whole text</translation>
    </message>
    <message>
        <source>الكمية نفسها لمدخل معجمي يسحب بالتساوي من %1 مدخلا هي الأقرب في عددها إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله</source>
        <translation>the same quantity for a lemma drawn uniformly from the %1 lemmas whose counts are nearest to the claim&apos;s %2 (%3 to %4 times), over the whole text</translation>
    </message>
    <message>
        <source>الكمية نفسها لجذر يسحب بالتساوي من %1 جذرا ترد من %2 إلى %3 مرة (من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله</source>
        <translation>the same quantity for a root drawn uniformly from the %1 roots that occur %2 to %3 times (half to double the claim&apos;s %4), over the whole text</translation>
    </message>
    <message>
        <source>الكمية نفسها لمدخل معجمي يسحب بالتساوي من %1 مدخلا ترد من %2 إلى %3 مرة (من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله</source>
        <translation>the same quantity for a lemma drawn uniformly from the %1 lemmas that occur %2 to %3 times (half to double the claim&apos;s %4), over the whole text</translation>
    </message>
    <message>
        <source>كل جذر من هذا النطاق، في النص كله</source>
        <translation>every root of that band, over the whole text</translation>
    </message>
    <message>
        <source>كل مدخل معجمي من هذا النطاق، في النص كله</source>
        <translation>every lemma of that band, over the whole text</translation>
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
        <source>النسبة</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>ClaimReport</name>
    <message>
        <source>تقرير فحص ادعاء</source>
        <translation>Claim check report</translation>
    </message>
</context>
<context>
    <name>Claims</name>
    <message>
        <source>لم تحمّل أي مدونة</source>
        <translation>No corpus is loaded</translation>
    </message>
    <message>
        <source>رقم السورة %1 خارج المدى 1–114</source>
        <translation>Sura number %1 is outside 1–114</translation>
    </message>
    <message>
        <source>لا تفتتح أي سورة بالحروف %1</source>
        <translation>No sura opens with the letters %1</translation>
    </message>
    <message>
        <source>لا توجد الآية %1:%2 في النص</source>
        <translation>There is no verse %1:%2 in the text</translation>
    </message>
    <message>
        <source>نهاية المدى %1:%2 قبل بدايته</source>
        <translation>The range ends at %1:%2, before it begins</translation>
    </message>
    <message>
        <source>الكلمة %1</source>
        <translation>the word %1</translation>
    </message>
    <message>
        <source>الحروف %1</source>
        <translation>the letters %1</translation>
    </message>
    <message>
        <source>عدد الحروف %1</source>
        <translation>count of the letters %1</translation>
    </message>
    <message>
        <source>عدد %1</source>
        <translation>count of %1</translation>
    </message>
    <message>
        <source>عدد الحروف كلها</source>
        <translation>number of letters</translation>
    </message>
    <message>
        <source>عدد الكلمات</source>
        <translation>number of words</translation>
    </message>
    <message>
        <source>عدد الآيات</source>
        <translation>number of verses</translation>
    </message>
    <message>
        <source>مجموع أرقام الآيات التي فيها %1</source>
        <translation>sum of the verse numbers where %1 occurs</translation>
    </message>
    <message>
        <source>مجموع أرقام السور التي فيها %1</source>
        <translation>sum of the sura numbers where %1 occurs</translation>
    </message>
    <message>
        <source>مجموع الجمل لكل الحروف</source>
        <translation>abjad sum of every letter</translation>
    </message>
    <message>
        <source>مجموع الجمل للحروف %1</source>
        <translation>abjad sum of the letters %1</translation>
    </message>
    <message>
        <source>النص كله</source>
        <translation>the whole text</translation>
    </message>
    <message>
        <source>السور %1</source>
        <translation>suras %1</translation>
    </message>
    <message>
        <source>السور المفتتحة بـ%1</source>
        <translation>the suras opening with %1</translation>
    </message>
    <message>
        <source>يقبل القسمة على %1</source>
        <translation>is divisible by %1</translation>
    </message>
    <message>
        <source>يساوي %1</source>
        <translation>equals %1</translation>
    </message>
    <message>
        <source>عدد أولي</source>
        <translation>is prime</translation>
    </message>
    <message>
        <source>%1 في %2 %3</source>
        <translation>%1 in %2 %3</translation>
    </message>
    <message>
        <source>الكلمات %1</source>
        <translation>the words %1</translation>
    </message>
    <message>
        <source>عائلة الكلمة %1</source>
        <translation>the word family of %1</translation>
    </message>
    <message>
        <source>العبارة «%1»</source>
        <translation>the phrase “%1”</translation>
    </message>
    <message>
        <source>%1 (مع توحيد الرسم)</source>
        <translation>%1 (with folded spelling)</translation>
    </message>
    <message>
        <source>عدد السور</source>
        <translation>number of suras</translation>
    </message>
    <message>
        <source>عدد البسملات غير المرقمة</source>
        <translation>number of unnumbered basmalas</translation>
    </message>
    <message>
        <source>الآيات %1</source>
        <translation>verses %1</translation>
    </message>
    <message>
        <source>%1 عدا الآيات %2</source>
        <translation>%1 except verses %2</translation>
    </message>
    <message>
        <source>لا توجد السورة %1 في النص</source>
        <translation>The text has no sura %1</translation>
    </message>
    <message>
        <source>لا توجد الآية %1:%2 في النص: عدد آيات السورة %1 فيه %3</source>
        <translation>The text has no verse %1:%2: sura %1 has %3 verses in it</translation>
    </message>
    <message>
        <source>لم تذكر أي آية</source>
        <translation>No verse was given</translation>
    </message>
    <message>
        <source>الحرف «%1» لا يعدّ في %2</source>
        <translation>The letter “%1” is not counted under %2</translation>
    </message>
    <message>
        <source>الحرف «%1» لا يعدّ في %2 (%3)؛ يعدّ حرفا مستقلا مع %4</source>
        <translation>The letter “%1” is not counted under %2 (%3); %4 counts it as a letter of its own</translation>
    </message>
    <message>
        <source>الحرف «%1» يعدّ «%2» في %3 (%4)؛ يعدّ حرفا مستقلا مع %5</source>
        <translation>The letter “%1” is counted as “%2” under %3 (%4); %5 counts it as a letter of its own</translation>
    </message>
    <message>
        <source>«%1» (%2) ليس حرفا مما يعدّ في النص</source>
        <translation>“%1” (%2) is not a letter the text counts</translation>
    </message>
    <message>
        <source>التطويل</source>
        <translation>the tatweel</translation>
    </message>
    <message>
        <source>%1 قُرئ %2</source>
        <translation>%1 read as %2</translation>
    </message>
    <message>
        <source>لم يذكر أي حرف</source>
        <translation>No letter was given</translation>
    </message>
    <message>
        <source>«%1» ليست كلمة واحدة</source>
        <translation>“%1” is not one word</translation>
    </message>
    <message>
        <source>لم تذكر أي كلمة</source>
        <translation>No word was given</translation>
    </message>
    <message>
        <source>صحيح</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>غير صحيح</source>
        <translation>does not hold</translation>
    </message>
    <message>
        <source>غير موجود</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>الكمية غير موجودة (0) حسب %1 وحسب كل متغير جُرّب (%2 متغيرا).</source>
        <translation>The quantity is absent (0) under %1 and under every variant tried (%2 variants).</translation>
    </message>
    <message>
        <source>الكمية غير موجودة (0) حسب %1، ويصح الادعاء إذا غُيّرت إحدى هذه: %2.</source>
        <translation>The quantity is absent (0) under %1; the claim holds once one of these is changed: %2.</translation>
    </message>
    <message>
        <source>الادعاء صحيح حسب %1 وحسب كل متغير جُرّب (%2 متغيرا).</source>
        <translation>The claim holds under %1 and under every variant tried (%2 variants).</translation>
    </message>
    <message>
        <source>الادعاء غير صحيح حسب %1 وحسب كل متغير جُرّب (%2 متغيرا).</source>
        <translation>The claim does not hold under %1 nor under any variant tried (%2 variants).</translation>
    </message>
    <message>
        <source>الادعاء صحيح حسب %1 ما دامت لا تتغير أي من هذه: %2 (لا يصح في %3 من %4 متغيرا).</source>
        <translation>The claim holds under %1 only while none of these is changed: %2 (it does not hold under %3 of %4 variants).</translation>
    </message>
    <message>
        <source>الادعاء غير صحيح حسب %1، ويصح إذا غُيّرت إحدى هذه: %2 (يصح في %3 من %4 متغيرا).</source>
        <translation>The claim does not hold under %1; it holds once one of these is changed: %2 (it holds under %3 of %4 variants).</translation>
    </message>
    <message>
        <source>؛ </source>
        <translation>; </translation>
    </message>
    <message>
        <source>بالمفرد</source>
        <translation>singular</translation>
    </message>
    <message>
        <source>بالمثنى</source>
        <translation>dual</translation>
    </message>
    <message>
        <source>بالجمع</source>
        <translation>plural</translation>
    </message>
    <message>
        <source>دون سابقة أو لاحقة غير أداة التعريف</source>
        <translation>without a prefix or suffix but the article</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>كلمات المدخل المعجمي %1%2</source>
        <translation>the words of the lemma %1%2</translation>
    </message>
    <message>
        <source>كلمات الجذر %1%2</source>
        <translation>the words of the root %1%2</translation>
    </message>
    <message>
        <source>الجذر %1 ليس في جدول الصرف للنص %2</source>
        <translation>the root %1 is not in the morphology table of the text %2</translation>
    </message>
    <message>
        <source>المدخل المعجمي %1 ليس في جدول الصرف للنص %2</source>
        <translation>the lemma %1 is not in the morphology table of the text %2</translation>
    </message>
    <message>
        <source>%1؛ الأقرب إليه: %2</source>
        <translation>%1; the nearest: %2</translation>
    </message>
    <message>
        <source>، </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ليس في جدول الصرف الحقل %1</source>
        <translation>the morphology table has no field %1</translation>
    </message>
    <message>
        <source>جدول الصرف: الصف %1 (%2:%3) خارج ترتيب النص</source>
        <translation>morphology table: row %1 (%2:%3) is out of the text&apos;s order</translation>
    </message>
    <message>
        <source>النص %1 ليس له جدول صرف (Morphology.cds): لا تُعد فيه كلمات مدخل معجمي ولا جذر</source>
        <translation>the text %1 has no morphology table (Morphology.cds): no lemma or root can be counted in it</translation>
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
    <name>CorpusCheck</name>
    <message>
        <source>%1: لا يوجد فيه حقل «%2» من نوع عدد صحيح</source>
        <translation>%1: has no integer field &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر السورة %3، وهي خارج 1–114</source>
        <translation>%1: row %2 names sura %3, outside 1–114</translation>
    </message>
    <message>
        <source>%1: الصف %2 من السورة %3، و%4 ليس فيه هذه السورة</source>
        <translation>%1: row %2 belongs to sura %3, which %4 does not have</translation>
    </message>
    <message>
        <source>%1: جدول about فيه %2 = «%3»، و%4 فيه «%5»</source>
        <translation>%1: its about table gives %2 = &quot;%3&quot;, %4 gives &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1: جدول about يذكر الملف الشخصي «%2»، لكن counted_text_sha256 يخالف %3</source>
        <translation>%1: its about table names the profile &quot;%2&quot;, but counted_text_sha256 differs from %3</translation>
    </message>
    <message>
        <source>%1: السورة %2 مكررة (الصفان %3 و%4)</source>
        <translation>%1: sura %2 appears twice (rows %3 and %4)</translation>
    </message>
    <message>
        <source>%1: السورة %2 غير موجودة مع أن السورة %3 موجودة</source>
        <translation>%1: sura %2 is missing, though sura %3 is there</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر الآية %3:%4، وترقيم الآيات يبدأ من 1</source>
        <translation>%1: row %2 names verse %3:%4; verses are numbered from 1</translation>
    </message>
    <message>
        <source>%1: الآية %2:%3 مكررة (الصفان %4 و%5)</source>
        <translation>%1: verse %2:%3 appears twice (rows %4 and %5)</translation>
    </message>
    <message>
        <source>%1: الصف %2 رقم سطره %3 بدل %2</source>
        <translation>%1: row %2 has the line number %3 instead of %2</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من الآيات %3، و%4 يذكر %5</source>
        <translation>%1: sura %2 has %3 verses, %4 says %5</translation>
    </message>
    <message>
        <source>%1: السورة %2 ليس فيها الآية %3، وعدد آياتها %4</source>
        <translation>%1: sura %2 has no verse %3, though it has %4 verses</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من الحروف %3، و%4 يذكر %5</source>
        <translation>%1: sura %2 has %3 letters, %4 says %5</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من الكلمات %3، و%4 يذكر %5</source>
        <translation>%1: sura %2 has %3 words, %4 says %5</translation>
    </message>
    <message>
        <source>%1: لا يوجد فيه حقل «%2»</source>
        <translation>%1: has no field &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر «%3»، وليس من الحروف الثمانية والعشرين</source>
        <translation>%1: row %2 names &quot;%3&quot;, which is not one of the 28 letters</translation>
    </message>
    <message>
        <source>%1: في السورة %2 الحرف «%3» مرتين (الصفان %4 و%5)</source>
        <translation>%1: sura %2 has the letter &quot;%3&quot; twice (rows %4 and %5)</translation>
    </message>
    <message>
        <source>%1: ليس للسورة %2 صف للحرف «%3»</source>
        <translation>%1: sura %2 has no row for the letter &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من الحرف «%3» %4، و%5 يذكر %6</source>
        <translation>%1: sura %2 has %4 of the letter &quot;%3&quot;, %5 says %6</translation>
    </message>
    <message>
        <source>%1: ليس فيه صف للسورة %2</source>
        <translation>%1: has no row for sura %2</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر السطر %3، و%4 فيه %5 آية</source>
        <translation>%1: row %2 names line %3, %4 has %5 verses</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر الآية %3:%4 في السطر %5، و%6 فيه الآية %7:%8</source>
        <translation>%1: row %2 names verse %3:%4 on line %5, %6 has verse %7:%8 there</translation>
    </message>
    <message>
        <source>%1: الصف %2 رقم حرفه %3، وهو خارج 1–28</source>
        <translation>%1: row %2 has the letter number %3, outside 1–28</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من صفوف الحروف %3، و%4 يذكر %5 حرفا</source>
        <translation>%1: sura %2 has %3 letter rows, %4 says %5 letters</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من صفوف الحرف «%3» %4، و%5 يذكر %6</source>
        <translation>%1: sura %2 has %4 rows of the letter &quot;%3&quot;, %5 says %6</translation>
    </message>
    <message>
        <source>%1: في الآية %2:%3 من صفوف الحروف %4، و%5 يذكر %6 حرفا</source>
        <translation>%1: verse %2:%3 has %4 letter rows, %5 says %6 letters</translation>
    </message>
    <message>
        <source>%1: في الآية %2:%3 من صفوف الكلمات %4، و%5 يذكر %6 كلمة</source>
        <translation>%1: verse %2:%3 has %4 word rows, %5 says %6 words</translation>
    </message>
    <message>
        <source>المدونة في &quot;%1&quot; غير متسقة، فأرقامها غير موثوقة: %2</source>
        <translation>The corpus in &quot;%1&quot; is inconsistent, so its figures cannot be trusted: %2</translation>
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
    <name>ExportFolder</name>
    <message>
        <source>لا يمكن التصدير: لا يمكن الكتابة في المجلد &quot;%1&quot; (%2)، ولا إنشاء المجلد &quot;%3&quot; (%4)</source>
        <translation>Cannot export: the folder &quot;%1&quot; cannot be written (%2), and the folder &quot;%3&quot; cannot be created (%4)</translation>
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
        <source>a field name</source>
        <translation>a field name</translation>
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
    <message>
        <source>an operator (%1) after the field %2</source>
        <translation>an operator (%1) after the field %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after &apos;%2&apos;</source>
        <translation>&apos;%1&apos; after &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the first value of &apos;%2&apos;</source>
        <translation>&apos;%1&apos; after the first value of &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; or &apos;%2&apos; in the list of &apos;%3&apos;</source>
        <translation>&apos;%1&apos; or &apos;%2&apos; in the list of &apos;%3&apos;</translation>
    </message>
    <message>
        <source>nested too deeply: more than %1 levels at position %2</source>
        <translation>nested too deeply: more than %1 levels at position %2</translation>
    </message>
    <message>
        <source>the regular expression %1 cannot be decided on record %2 (field %3): the regular-expression engine reached its match limit. Write it with fewer nested repetitions</source>
        <translation>the regular expression %1 cannot be decided on record %2 (field %3): the regular-expression engine reached its match limit. Write it with fewer nested repetitions</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs an integer field; the field %2 holds %3</source>
        <translation>&apos;%1&apos; needs an integer field; the field %2 holds %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a whole number above 0, not %2</source>
        <translation>&apos;%1&apos; needs a whole number above 0, not %2</translation>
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
    <message>
        <source>كم مرة ترد الحروف المكتوبة في خانة الحروف في النطاق، مجموعة (سطر الأوامر: --letters)</source>
        <translation>how often the letters written in the letters box occur in the scope, summed (command line: --letters)</translation>
    </message>
    <message>
        <source>كم مرة ترد صيغة الكلمة كما تكتب؛ عدة صيغ تفصلها فواصل تجمع أعدادها؛ مع توحيد الرسم تقارن الكلمات بعد توحيد رسمها كما في مرشح الجدول (--word، --fold)</source>
        <translation>how often the word form occurs as written; several forms separated by commas add up their counts; with folding, words are compared after the Arabic folding of the table&apos;s filter (--word, --fold)</translation>
    </message>
    <message>
        <source>الكلمة وحدها ومع ما يتصل بها من سوابق: أ، ثم و أو ف، ثم ب أو ك أو ل أو ت؛ والجواب يذكر كل صيغة عدت وعددها (--word-family)</source>
        <translation>the word alone and with the particles joined to it: أ, then و or ف, then ب, ك, ل or ت; the answer names every form counted with its count (--word-family)</translation>
    </message>
    <message>
        <source>كم مرة ترد الكلمات متتابعة في آية واحدة (--phrase)</source>
        <translation>how often the words occur one after the other within one verse (--phrase)</translation>
    </message>
    <message>
        <source>كل الحروف المعدودة في النطاق (--total letters)</source>
        <translation>every counted letter of the scope (--total letters)</translation>
    </message>
    <message>
        <source>كلمات النطاق (--total words)</source>
        <translation>the words of the scope (--total words)</translation>
    </message>
    <message>
        <source>آيات النطاق (--total verses)</source>
        <translation>the verses of the scope (--total verses)</translation>
    </message>
    <message>
        <source>السور التي يبلغها النطاق (--total suras)</source>
        <translation>the suras the scope reaches (--total suras)</translation>
    </message>
    <message>
        <source>البسملات غير المرقمة في أول السور التي يعدها المتغير (--total basmalas)</source>
        <translation>the unnumbered basmalas opening the suras that the variant counts (--total basmalas)</translation>
    </message>
    <message>
        <source>مجموع أرقام الآيات التي ترد فيها الحروف أو الكلمة (--sum-verse-numbers)</source>
        <translation>the sum of the numbers of the verses where the letters or the word occur (--sum-verse-numbers)</translation>
    </message>
    <message>
        <source>مجموع أرقام السور التي ترد فيها الحروف أو الكلمة، كل سورة مرة (--sum-sura-numbers)</source>
        <translation>the sum of the numbers of the suras where the letters or the word occur, each sura once (--sum-sura-numbers)</translation>
    </message>
    <message>
        <source>مجموع القيم العددية (حساب الجمل) للحروف المسماة، أو لكل الحروف إن لم يسم حرف؛ القيم في جدول الجمل أدناه (--abjad)</source>
        <translation>the sum of the abjad values of the named letters, or of every letter when none is named; the values are in the abjad table below (--abjad)</translation>
    </message>
    <message>
        <source>كل آيات النص (إن لم يعط نطاق)</source>
        <translation>every verse of the text (when no scope is given)</translation>
    </message>
    <message>
        <source>السور المسماة: 42,50 أو مدى 1-10 (--suras)</source>
        <translation>the suras named: 42,50 or a range 1-10 (--suras)</translation>
    </message>
    <message>
        <source>السور التي تفتتح بالحروف المسماة؛ الحرف الواحد يأخذ كل سورة في فواتحها هذا الحرف (ص: 7 و19 و38) (--initials)</source>
        <translation>the suras that open with the letters named; one letter takes every sura whose opening letters hold it (ص: 7, 19 and 38) (--initials)</translation>
    </message>
    <message>
        <source>مدى آيات أو عدة أمداء تفصلها فواصل: 2:1-2:20,10:1-114:6 (--verses)</source>
        <translation>a range of verses, or several separated by commas: 2:1-2:20,10:1-114:6 (--verses)</translation>
    </message>
    <message>
        <source>آيات تترك من أي نطاق: 9:128-129 (--except)</source>
        <translation>verses left out of any scope: 9:128-129 (--except)</translation>
    </message>
    <message>
        <source>القيمة من مضاعفات m، و19 إن لم يعط قاسم (--divisible-by)</source>
        <translation>the value is a multiple of m, 19 when no divisor is given (--divisible-by)</translation>
    </message>
    <message>
        <source>القيمة تساوي N (--equals)</source>
        <translation>the value equals N (--equals)</translation>
    </message>
    <message>
        <source>القيمة عدد أولي (--prime)</source>
        <translation>the value is a prime (--prime)</translation>
    </message>
    <message>
        <source>(المعتاد)</source>
        <translation>(the default)</translation>
    </message>
    <message>
        <source>فحص ادعاء</source>
        <translation>Checking a claim</translation>
    </message>
    <message>
        <source>أدوات ← فحص ادعاء يفحص ادعاء عدديا: كمية تعد في نطاق من النص، ويقال إن لها خاصية. يحسب البرنامج الكمية حسب المتغير المختار وحسب كل متغير يستحق التجربة، ثم يقدر كم مرة تكون لكمية من الشكل نفسه هذه الخاصية بالصدفة. والأمر velmora-query claim يفعل الشيء نفسه من سطر الأوامر.</source>
        <translation>Tools › Check a claim checks a numerical claim: a quantity counted over a scope of the text, said to have a property. The program counts the quantity under the chosen variant and under every variant worth trying, then estimates how often a quantity of the same shape has the property by chance. The command velmora-query claim does the same from the command line.</translation>
    </message>
    <message>
        <source>الكمية</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>تقرأ الحروف والكلمات كما يكتبها النص: ی وک والأشكال المعروضة تقرأ حروفها العربية، ويقال ذلك مع الجواب. والقيمة 0 غير موجودة: ليست من مضاعفات عدد ولا عددا أوليا.</source>
        <translation>Letters and words are read as the text writes them: ی, ک and presentation forms are read as their Arabic letters, and the answer says so. A value of 0 is absent: it is no multiple and not a prime.</translation>
    </message>
    <message>
        <source>النطاق</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>الخاصية</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>المتغيرات وقواعد العد</source>
        <translation>Variants and counting rules</translation>
    </message>
    <message>
        <source>المتغير ملف شخصي (نص معدود) وقيم قواعد العد: tanzil+basmala=count هو نص تنزيل مع عد البسملة. يجرب الادعاء حسب المتغير المختار، ثم حسب كل قاعدة تغير وحدها وكل زوج من القواعد، على كل ملف شخصي محمّل. يعرض الجدول أولا المتغيرات التي تغير الحكم، والقواعد الحاسمة هي أصغر التغييرات التي تقلب الحكم.</source>
        <translation>A variant is a profile (a counted text) with values of the counting rules: tanzil+basmala=count is the Tanzil text with the basmala counted. The claim is tried under the chosen variant, then under each rule changed alone and every pair of rules, on every loaded profile. The table shows first the variants that change the verdict, and the deciding rules are the smallest changes that turn the verdict.</translation>
    </message>
    <message>
        <source>رقما الصدفة وكيف يقرآن</source>
        <translation>The two chance figures and how to read them</translation>
    </message>
    <message>
        <source>الصدفة: يسحب البرنامج كميات من شكل الادعاء نفسه (مثلا العدد نفسه من الحروف يختار عشوائيا في النطاق نفسه)، ويعطي نسبة السحبات التي لها الخاصية حسب القواعد المختارة، مع مجال ثقة 95٪ (ويلسون) والتقدير الساذج 1/m. البذرة نفسها تعطي السحبات نفسها.</source>
        <translation>Chance: the program draws quantities of the claim&apos;s shape (for instance the same number of letters chosen at random over the same scope) and gives the share of draws that have the property under the chosen rules, with its 95% (Wilson) interval and the naive estimate 1/m. The same seed gives the same draws.</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر: نسبة السحبات التي لها الخاصية حسب واحد على الأقل من المتغيرات المجربة. هي الرقم المنصف إذا اختيرت قواعد العد بعد رؤية الأعداد.</source>
        <translation>Chance with the rules chosen afterwards: the share of draws that have the property under at least one of the variants tried. It is the fair figure when the counting rules were chosen after seeing the counts.</translation>
    </message>
    <message>
        <source>كيف يقرآن: لا يلفت الادعاء النظر إلا إذا كانت صدفته صغيرة. وإذا كان الرقم الثاني أكبر بكثير من الأول، فقد تكون القواعد اختيرت لتجعل الادعاء صحيحا، والرقم الثاني هو الذي يقارن به. وما يعرضه النص من كميات بهذا الشكل يقول كم منها كان سيصح على كل حال.</source>
        <translation>How to read them: a claim is remarkable only when its chance is small. When the second figure is much larger than the first, the rules may have been chosen to make the claim hold, and the second figure is the one to compare with. How many quantities of this shape the text offers says how many of them would hold anyway.</translation>
    </message>
    <message>
        <source>الفهرس</source>
        <translation>The catalogue</translation>
    </message>
    <message>
        <source>تبويب الفهرس يفحص الادعاءات المنشورة المجموعة مع البرنامج (Data/Claims/catalogue.tsv)، كل منها بالرقم الذي يذكره مصدره، بقواعد المتغير المختار وبكل متغير يستحق التجربة. والأمر velmora-query claim --catalogue يفعل ذلك من سطر الأوامر.</source>
        <translation>The catalogue tab checks the published claims that come with the program (Data/Claims/catalogue.tsv), each with the figure its source states, under the chosen variant and under every variant worth trying. The command velmora-query claim --catalogue does so from the command line.</translation>
    </message>
    <message>
        <source>الرقم الذي يذكره مصدر الادعاء</source>
        <translation>the figure the claim&apos;s source states</translation>
    </message>
    <message>
        <source>هل القيمة المعدودة هي الرقم المنشور</source>
        <translation>whether the value counted is the published figure</translation>
    </message>
    <message>
        <source>في كم متغير من المتغيرات المجربة تصح الخاصية</source>
        <translation>under how many of the variants tried the property holds</translation>
    </message>
    <message>
        <source>التقرير والبحث</source>
        <translation>The report and find</translation>
    </message>
    <message>
        <source>حفظ التقرير يسأل أين يحفظ (HTML أو PDF). يذكر التقرير إصدار البرنامج وتاريخه والأمر الذي يعيد الفحص بعينه (المتغير والبذرة وعدد السحبات)، والنصوص المعدودة بأسمائها وبصماتها SHA-256، ومعاني القواعد. والأمر velmora-query claim --report يكتب التقرير نفسه.</source>
        <translation>Save the report asks where to save it (HTML or PDF). The report gives the program&apos;s version, its date and the command that repeats the check exactly (the variant, the seed and the number of draws), the counted texts with their names and SHA-256 checksums, and what the rules mean. The command velmora-query claim --report writes the same report.</translation>
    </message>
    <message>
        <source>الأمر velmora-query find يسرد كل كمية من شكل واحد لها خاصية (حرف في كل سورة، أو في كل زوج من السور، أو كل صيغة كلمة في النص كله)، فيظهر كم ادعاء من هذا النوع يعرضه النص على كل حال.</source>
        <translation>The command velmora-query find lists every quantity of one shape that has a property (a letter in each sura, or in each pair of suras, or each word form in the whole text), which shows how many claims of that kind the text offers anyway.</translation>
    </message>
    <message>
        <source>مقارنة</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>أدوات ← مقارنة تقارن متغيرين أ وب (نصين، أو نصا واحدا بقاعدتين). تعرض خريطة الفروق لكل سورة وحرف الفرق أ − ب، والفرق الكلي، ثم الآيات التي تختلف أعدادها. اختيار آية يعرض نصيها جنبا إلى جنب والكلمات المختلفة معلّمة، والنقر المزدوج يفتحها في النافذة الرئيسية. والأمر velmora-query compare يكتب الفروق نفسها.</source>
        <translation>Tools › Comparison compares two variants A and B (two texts, or one text under two rules). The map of differences shows, for each sura and letter, the difference A − B, and the total difference, then the verses whose counts differ. Choosing a verse shows its two texts side by side with the differing words marked, and a double click opens it in the main window. The command velmora-query compare writes the same differences.</translation>
    </message>
    <message>
        <source>حروف الآية في المتغير أ</source>
        <translation>the letters of the verse under variant A</translation>
    </message>
    <message>
        <source>حروف الآية في المتغير ب</source>
        <translation>the letters of the verse under variant B</translation>
    </message>
    <message>
        <source>كلمات الآية في المتغير أ</source>
        <translation>the words of the verse under variant A</translation>
    </message>
    <message>
        <source>كلمات الآية في المتغير ب</source>
        <translation>the words of the verse under variant B</translation>
    </message>
    <message>
        <source>عد نص ملصوق</source>
        <translation>Counting a pasted text</translation>
    </message>
    <message>
        <source>ملف ← لصق يعد حروف نص ملصوق وكلماته حسب قواعد الملف الشخصي المفتوح (القواعد التي بنيت بها جداوله): جدول الحروف الثمانية والعشرين، ومجموع الحروف وباقي قسمته على 19، وعدد الكلمات، وما لم يعد من محارف. يعاد العد مع كل تغيير في النص.</source>
        <translation>File › Paste counts the letters and words of a pasted text under the rules of the open profile (the rules its tables were built by): the table of the 28 letters, the total of letters and its remainder by 19, the number of words, and the characters that were not counted. The text is counted again on every change.</translation>
    </message>
    <message>
        <source>قيم الجمل</source>
        <translation>Abjad values</translation>
    </message>
    <message>
        <source>القيمة العددية لكل حرف بالترتيب المشرقي، كما يجمعها مجموع الجمل. والحرف الذي تبقيه قاعدة حرفا مستقلا قيمته قيمة الحرف الذي يمثله.</source>
        <translation>The numerical value of each letter in the eastern order, as the abjad sum adds them. A character that a rule keeps as a letter of its own is worth the letter it stands for.</translation>
    </message>
    <message>
        <source>وتقارن الكلمة بصيغ يقارب عددها عددها (من نصفه إلى ضعفه، أو أقرب 50 صيغة)، والعبارة من k كلمات بسلاسل من k كلمات متتالية داخل آية يقارب عددها عددها بالقاعدة نفسها. وإذا لم يعرض الشكل إلا كمية واحدة (مثل الحروف الـ28 كلها من 28)، أو لم تقيم تحت كل المتغيرات إلا سحبات قليلة، قال البرنامج «لا تقدير» وذكر السبب بدلا من نسبة لا معنى لها.</source>
        <translation>A word is compared with forms of a similar count (half to double its own, or the 50 nearest), and a phrase of k words with the runs of k consecutive words within a verse of a similar count, by the same rule. Where the shape offers a single quantity (all 28 letters of 28), or too few draws could be evaluated under every variant, the program says &quot;not estimable&quot; and why, instead of a share that means nothing.</translation>
    </message>
    <message>
        <source>النصوص المرفقة ومصادرها</source>
        <translation>The bundled texts</translation>
    </message>
    <message>
        <source>للبرنامج أربعة ملفات شخصية، لكل منها نص معدود: tanzil (الافتراضي، في Data/Dat) نص تنزيل simple-clean 1.1؛ وmadina نص حفص العثماني لمصحف المدينة؛ وimla النص نفسه بالرسم الإملائي، وكلاهما من الحزمة @ghoran/text 0.0.8 (MIT)؛ وuthmani نص تنزيل العثماني 1.0.2 (© 2008-2010 Tanzil.net) كما نشرته نسخة Text-Fabric q-ran/quran (CC BY 4.0، https://github.com/q-ran/quran) مع صرف المدونة القرآنية العربية 0.4 (© 2011 Kais Dukes، رخصة GNU العامة، http://corpus.quran.com). نصوص تنزيل برخصة Creative Commons Attribution 3.0، تنسخ كما هي مع إشعارها ورابط إلى https://tanzil.net، ونافذة «عن البرنامج» تعرض إشعار الملف الشخصي المفتوح.</source>
        <translation>The program has four profiles, each with a counted text: tanzil (the default, in Data/Dat) the Tanzil simple-clean 1.1 text; madina the Uthmani Hafs text of the Madina mushaf; imla the same text in modern dictation spelling, both from the package @ghoran/text 0.0.8 (MIT); and uthmani the Tanzil Uthmani 1.0.2 text (© 2008-2010 Tanzil.net) as published by the Text-Fabric edition q-ran/quran (CC BY 4.0, https://github.com/q-ran/quran) with the Quranic Arabic Corpus 0.4 morphology (© 2011 Kais Dukes, GNU General Public License, http://corpus.quran.com). The Tanzil texts are under Creative Commons Attribution 3.0, copied verbatim with their notice and a link to https://tanzil.net; the About window shows the notice of the open profile.</translation>
    </message>
    <message>
        <source>كلمات النص مقطعة إلى سوابق وجذوع ولواحق، لكل قطعة لمتها وجذرها وقسمها من الكلام وعددها (فصل صرف الكلمات أدناه)</source>
        <translation>The words of the text split into prefix, stem and suffix segments, each with its lemma, root, part of speech and number (the chapter on morphology below)</translation>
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
        <source>رقم الكلمة بين كلمات الآية في نص الملف الشخصي نفسه، من 1</source>
        <translation>Number of the word among the verse&apos;s words in the profile&apos;s own text, from 1</translation>
    </message>
    <message>
        <source>رقم القطعة في كلمتها، من 1</source>
        <translation>Number of the segment within its word, from 1</translation>
    </message>
    <message>
        <source>رقم القطعة (عقدتها) في المدونة</source>
        <translation>The corpus&apos;s node of the segment</translation>
    </message>
    <message>
        <source>نص القطعة</source>
        <translation>The segment&apos;s text</translation>
    </message>
    <message>
        <source>دور القطعة في كلمتها: prefix سابقة، stem جذع، suffix لاحقة</source>
        <translation>The segment&apos;s part in its word: prefix, stem or suffix</translation>
    </message>
    <message>
        <source>اللمة بالحرف العربي، دون رقم التمييز بين المتجانسات</source>
        <translation>The lemma in Arabic script, without the number that tells homonyms apart</translation>
    </message>
    <message>
        <source>اللمة بنقحرة المدونة كما هي، مع رقم التمييز</source>
        <translation>The lemma in the corpus&apos;s transliteration as it stands, with that number</translation>
    </message>
    <message>
        <source>الجذر بالحروف العربية دون مسافات، مثل يوم</source>
        <translation>The root in Arabic letters without spaces, such as يوم</translation>
    </message>
    <message>
        <source>الجذر بنقحرة المدونة، مثل ywm</source>
        <translation>The root in the corpus&apos;s transliteration, such as ywm</translation>
    </message>
    <message>
        <source>قسم الكلام بوسم المدونة الإنجليزي: noun وverb وparticle وadjective وpronoun…</source>
        <translation>The part of speech, the corpus&apos;s English tag: noun, verb, particle, adjective, pronoun…</translation>
    </message>
    <message>
        <source>تفصيل المدونة لقسم الكلام: proper وpersonal وrelative…</source>
        <translation>The corpus&apos;s refinement of the part of speech: proper, personal, relative…</translation>
    </message>
    <message>
        <source>العدد: singular مفرد، dual مثنى، plural جمع؛ والمفرد في الأسماء والصفات والظروف ما تتركه المدونة دون علامة؛ وفارغ حيث لا عدد</source>
        <translation>Number: singular, dual or plural; for nouns, adjectives and adverbs singular is what the corpus leaves unmarked; empty where there is none</translation>
    </message>
    <message>
        <source>الجنس: m مذكر، f مؤنث</source>
        <translation>Gender: m masculine, f feminine</translation>
    </message>
    <message>
        <source>الشخص: 1 أو 2 أو 3</source>
        <translation>Person: 1, 2 or 3</translation>
    </message>
    <message>
        <source>الإعراب: nominative رفع، accusative نصب، genitive جر</source>
        <translation>Case: nominative, accusative or genitive</translation>
    </message>
    <message>
        <source>صيغة الفعل: perfect ماض، imperfect مضارع، imperative أمر، وparticiple اسم الفاعل أو المفعول، وverbalNoun المصدر</source>
        <translation>The verb&apos;s aspect: perfect, imperfect or imperative, and participle or verbalNoun for the derived nouns</translation>
    </message>
    <message>
        <source>البناء: active للمعلوم، passive للمجهول</source>
        <translation>Voice: active or passive</translation>
    </message>
    <message>
        <source>حالة المضارع: subjunctive منصوب، jussive مجزوم</source>
        <translation>Mood of the imperfect: subjunctive or jussive</translation>
    </message>
    <message>
        <source>وزن الفعل المزيد، من II إلى XII</source>
        <translation>The derived form of the verb, II to XII</translation>
    </message>
    <message>
        <source>الكلمات التي لا تتصل بها سابقة ولا لاحقة غير أداة التعريف وحدها</source>
        <translation>Only the words with no attached prefix or suffix other than the article</translation>
    </message>
    <message>
        <source>لكل ملف شخصي جدول Morphology (الملف Morphology.cds في مجلده) مأخوذ من صرف المدونة القرآنية العربية 0.4 (© 2011 Kais Dukes، رخصة GNU العامة، http://corpus.quran.com) بصيغة خصائص Text-Fabric من المستودع q-ran/quran لـDirk Roorda وCornelis van Lit (CC BY 4.0، https://github.com/q-ran/quran، الإيداع fa9901eba8eea31716ee0f6f8473450d8315b0bd): صف لكل قطعة من كل كلمة (سابقة أو جذع أو لاحقة) فيه لمتها وجذرها وقسمها من الكلام وعددها وجنسها وشخصها وإعرابها وخصائص الفعل. يقرأ البناء الملفات كما هي ويغير صيغتها لا محتواها، ويكتب اللمة والجذر بالحرف العربي بجانب نقحرة المدونة.</source>
        <translation>Every profile has a Morphology table (the file Morphology.cds in its folder) taken from the Quranic Arabic Corpus 0.4 morphology (© 2011 Kais Dukes, GNU General Public License, http://corpus.quran.com) as the Text-Fabric features of the repository q-ran/quran by Dirk Roorda and Cornelis van Lit (CC BY 4.0, https://github.com/q-ran/quran, commit fa9901eba8eea31716ee0f6f8473450d8315b0bd): one row per segment of each word (prefix, stem or suffix) with its lemma, root, part of speech, number, gender, person, case and verb features. The build reads the files as they are and changes their format, not their content; it writes the lemma and the root in Arabic script beside the corpus&apos;s transliteration.</translation>
    </message>
    <message>
        <source>العرض العاشر: كلمات القرآن بصرفها</source>
        <translation>The tenth view: Quran words with their morphology</translation>
    </message>
    <message>
        <source>ادعاءات اللمة والجذر</source>
        <translation>Lemma and root claims</translation>
    </message>
    <message>
        <source>مثال: «اليوم 365 مرة»</source>
        <translation>Example: &quot;the day, 365 times&quot;</translation>
    </message>
    <message>
        <source>يقال إن كلمة «يوم» ترد في القرآن 365 مرة، بعدد أيام السنة. على الملف الشخصي uthmani ترد اللمة يوم %1 مرة: %2 مفردا و%3 مثنى (يومين) و%4 جمعا (أيام). ولا يبلغ المفرد 365 إلا إذا ترك منه بعضه: المفرد دون سابقة ولا لاحقة غير أداة التعريف %5 مرة. وكلمة «يومئذ» لمة مستقلة ترد %6 مرة، لا تحسب مع يوم إلا إذا سميت. فالعدد يتوقف على الصيغ المختارة، وهذا ما يجعل الجواب يسردها صيغة صيغة:</source>
        <translation>It is said that the word &quot;day&quot; (يوم) occurs 365 times in the Quran, as many as the days of the year. On the uthmani profile the lemma يوم occurs %1 times: %2 in the singular, %3 in the dual (يومين) and %4 in the plural (أيام). The singular reaches 365 only if some of it is left out: the singular with no prefix or suffix but the article occurs %5 times. The word يومئذ (&quot;on that day&quot;) is a lemma of its own, occurring %6 times, counted with يوم only when it is named. The count thus turns on the forms chosen, which is why the answer lists them form by form:</translation>
    </message>
    <message>
        <source>ولا تعطي أي من هذه الصيغ 365. ويقول رقما الصدفة كم مرة يكون للمة يقارب عدد ورودها عدد يوم العدد المذكور، بالقواعد المختارة وبأي من المتغيرات المجربة.</source>
        <translation>None of these choices gives 365. The two chance figures say how often a lemma with a similar number of occurrences to يوم has the stated count, under the chosen rules and under any of the variants tried.</translation>
    </message>
    <message>
        <source>صرف الكلمات: اللمة والجذر وقسم الكلام</source>
        <translation>Morphology: lemma, root and part of speech</translation>
    </message>
    <message>
        <source>حقول جدول Morphology</source>
        <translation>Fields of the Morphology table</translation>
    </message>
    <message>
        <source>العرض العاشر «كلمات القرآن بصرفها»، بعد العروض التسعة، يعرض جدول Morphology للملف الشخصي المفتوح بالحقول أعلاه، ويصدر كأي جدول. لا يقرأ الجدول عند بدء البرنامج بل أول مرة يعرض فيها العرض، ويقرأ في الخلفية والنافذة تعمل؛ وإن لم يكن للملف الشخصي هذا الملف قال العرض ذلك. وشريط المرشح (Ctrl+F) يعمل عليه كما يعمل على غيره: ROOT = &apos;يوم&apos; يعطي كل قطع الجذر، وLEMMA in (&apos;يوم&apos;, &apos;يومئذ&apos;) اللمتين، وLEMMA = &apos;يوم&apos; and NUMBER = &apos;plural&apos; جموع اللمة؛ ويوحد المرشح الرسم فلا تهم علامات الشكل. والنقر المزدوج على خانة لمة أو جذر (بالحرف العربي أو بالنقحرة) يعرض مواضع ورودها كلها، صفا لكل موضع، وعلى خانة أخرى يفتح آية القطعة؛ وAlt+يسار يرجع، وCtrl+G ينتقل إلى آية. والأمر velmora-query Morphology --where &quot;ROOT = &apos;يوم&apos;&quot; --count يجيب من سطر الأوامر.</source>
        <translation>The tenth view, after the nine others, shows the open profile&apos;s Morphology table with the fields above, and exports like every table. The table is not read when the program starts but the first time the view is shown, in the background while the window stays live; a profile without the file has the view say so. The filter bar (Ctrl+F) works on it as on the others: ROOT = &apos;يوم&apos; gives every segment of the root, LEMMA in (&apos;يوم&apos;, &apos;يومئذ&apos;) the two lemmas, and LEMMA = &apos;يوم&apos; and NUMBER = &apos;plural&apos; the lemma&apos;s plurals; the filter folds the spelling, so vowel signs do not matter. A double click on a lemma or root cell (in Arabic script or transliterated) shows all its occurrences, one row each, and on another cell opens the segment&apos;s verse; Alt+Left goes back, and Ctrl+G goes to a verse. The command velmora-query Morphology --where &quot;ROOT = &apos;يوم&apos;&quot; --count answers from the command line.</translation>
    </message>
    <message>
        <source>فحص الادعاء يعد كذلك مرات ورود لمة أو جذر على الملفات الشخصية التي لها جدول Morphology. والجواب يذكر كل صيغة عدت وعددها، كما في --word-family، والمتغيرات التي تجرب هي متغيرات هذه الملفات الشخصية. وتقارن اللمة في تقدير الصدفة بلمات يقارب عدد ورودها عددها، والجذر بجذور (القاعدة نفسها التي تقارن بها صيغ الكلمات). وفي فهرس الادعاءات المنشورة ادعاءات لمة أيضا، مثل «يوم مفردا 365 مرة» و«شهر مفردا 12 مرة».</source>
        <translation>The claim checker also counts the occurrences of a lemma or a root, on the profiles that have a Morphology table. The answer lists every form counted with its count, as for --word-family, and the variants tried are those of these profiles. For the chance estimate a lemma is compared with lemmas of a similar number of occurrences, and a root with roots (the same rule that word forms are compared by). The catalogue of published claims holds lemma claims too, such as &quot;يوم in the singular, 365 times&quot; and &quot;شهر in the singular, 12 times&quot;.</translation>
    </message>
    <message>
        <source>الكلمات التي لجذعها اللمة L، بالحرف العربي (تقارن بعد توحيد الرسم فلا تهم علامات الشكل: --lemma يوم) أو بنقحرة المدونة (--lemma yawom)</source>
        <translation>The words whose stem has the lemma L, in Arabic script (compared after the Arabic folding, so vowel signs do not matter: --lemma يوم) or in the corpus&apos;s transliteration (--lemma yawom)</translation>
    </message>
    <message>
        <source>الكلمات التي لجذعها الجذر R: --root يوم أو --root &apos;ي و م&apos; أو --root ywm</source>
        <translation>The words whose stem has the root R: --root يوم, --root &apos;ي و م&apos; or --root ywm</translation>
    </message>
    <message>
        <source>الكلمات التي جذعها مفرد أو مثنى أو جمع وحدها</source>
        <translation>Only the words whose stem is in the singular, the dual or the plural</translation>
    </message>
    <message>
        <source>1، أو 2 للجزء الثاني من قطعة تقع على كلمتين (في 37:130، وحيث يكتب نص الملف الشخصي قطعة كلمتين)؛ مرات ورود اللمة هي الصفوف التي فيها 1</source>
        <translation>1, or 2 for the second part of a segment that runs over two words (in 37:130, and where the profile&apos;s text writes a segment as two words); a lemma&apos;s occurrences are the rows with 1</translation>
    </message>
    <message>
        <source>المدونة محللة على نص تنزيل العثماني 1.0.2، فكلماتها في الملف الشخصي uthmani هي كلماته، إلا في 37:130 حيث تقسم قطعة إل ياسين على كلمتيها بحروفهما. وفي madina وtanzil وimla ينقل التحليل كلمة كلمة بمحاذاة الكلمات التي تستعملها المقارنة: تطابق كلمات كل آية بعد توحيد رسمها، ثم تقرن الكلمات التي بين كلمتين متطابقتين واحدة بواحدة إذا تساوى عددها في النصين واشتركت كل اثنتين في نصف حروف كلمة الملف الشخصي على الأقل، وبحروفها في غير ذلك، فتتبع القطع الحروف حيث يقسم النص كلمة عثمانية كلمتين أو يجمع كلمتين كلمة. والكلمة التي لا تنال من ذلك نصف حروفها على الأقل لا تحليل لها: لا صف لها في الجدول. ويذكر جدول about في الملف نسبة كلمات الملف الشخصي المحللة، وتعرضها نافذة «عن البرنامج».</source>
        <translation>The corpus is annotated on the Tanzil Uthmani 1.0.2 text, so on the uthmani profile its words are the text&apos;s words, except in 37:130, where one segment of the corpus is split between the text&apos;s two words by their letters. On madina, tanzil and imla the analysis is carried over word by word through the word alignment the comparison uses: the words of each verse are matched after folding, then the words between two matched words are paired one to one when both texts hold as many and each pair shares at least half the letters of the profile&apos;s word, and by their letters otherwise, so that the segments follow the letters where the text splits one Uthmani word into two or joins two into one. A word that gets fewer than half its letters that way gets no analysis: it has no row in the table. The file&apos;s about table gives the share of the profile&apos;s words analysed, and the About window shows it.</translation>
    </message>
</context>
<context>
    <name>LoadingIndicator</name>
    <message>
        <source>تحميل النصوص…</source>
        <translation>Loading the texts…</translation>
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
        <source>إخفاق غير معروف</source>
        <translation>Unknown failure</translation>
    </message>
    <message>
        <source>لا تكفي الذاكرة لتحميل جداول المدونة من %1</source>
        <translation>Not enough memory to load the corpus tables of %1</translation>
    </message>
    <message>
        <source>لا تكفي الذاكرة لتصدير الجدول %1؛ لم يكتب أي ملف</source>
        <translation>Not enough memory to export the table %1; no file was written</translation>
    </message>
    <message>
        <source>لا تكفي الذاكرة لإتمام هذا العمل</source>
        <translation>Not enough memory to finish this action</translation>
    </message>
</context>
<context>
    <name>MorphologyFile</name>
    <message>
        <source>جدول الصرف %1 ليس فيه الحقل «%2»</source>
        <translation>The morphology table %1 has no field “%2”</translation>
    </message>
    <message>
        <source>جدول الصرف %1: الحقل «%2» عدد، وينبغي أن يكون نصًا</source>
        <translation>The morphology table %1: the field “%2” is a number; it should be text</translation>
    </message>
    <message>
        <source>جدول الصرف %1: الحقل «%2» نص، وينبغي أن يكون عددًا صحيحًا</source>
        <translation>The morphology table %1: the field “%2” is text; it should be a whole number</translation>
    </message>
    <message>
        <source>هذه المدونة ليس فيها جدول صرف الكلمات: الملف %1 غير موجود</source>
        <translation>This corpus has no morphology table: the file %1 is missing</translation>
    </message>
</context>
<context>
    <name>MorphologyRows</name>
    <message>
        <source>The morphology in %1 cannot be read: %2</source>
        <translation>The morphology in %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>segment %1 lies in two nodes of type %2</source>
        <translation>segment %1 lies in two nodes of type %2</translation>
    </message>
    <message>
        <source>segment %1 lies in no node of type %2</source>
        <translation>segment %1 lies in no node of type %2</translation>
    </message>
    <message>
        <source>node %1 has no number</source>
        <translation>node %1 has no number</translation>
    </message>
    <message>
        <source>segment %1 has the unknown role &apos;%2&apos;</source>
        <translation>segment %1 has the unknown role &apos;%2&apos;</translation>
    </message>
    <message>
        <source>segment %1 has the unknown number &apos;%2&apos;</source>
        <translation>segment %1 has the unknown number &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the %1 letters of its segments in verse %2:%3 do not match the %4 of the text</source>
        <translation>the %1 letters of its segments in verse %2:%3 do not match the %4 of the text</translation>
    </message>
    <message>
        <source>the text has no verse %1:%2</source>
        <translation>the text has no verse %1:%2</translation>
    </message>
    <message>
        <source>the text has %1 verses, the morphology %2</source>
        <translation>the text has %1 verses, the morphology %2</translation>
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
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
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
        <translation>Letters per sura, across</translation>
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
    <message>
        <source>الجدول SoraCDS</source>
        <translation>Table SoraCDS</translation>
    </message>
    <message>
        <source>ملف الجدول &quot;%1Sora.cds&quot;</source>
        <translation>Table file &quot;%1Sora.cds&quot;</translation>
    </message>
    <message>
        <source>%1، الصف %2، الحقل &quot;%3&quot;: لا قيمة فيه، وجدول السور والحروف يحتاجها</source>
        <translation>%1, row %2, field &quot;%3&quot;: no value, but the per-sura letter table needs one</translation>
    </message>
</context>
<context>
    <name>QueryTool</name>
    <message>
        <source>تُرك ملف شخصي: %1</source>
        <translation>a profile was left out: %1</translation>
    </message>
    <message>
        <source>الخيار %1 يحتاج إلى قيمة</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1: «%2» ليس عددًا صحيحًا لا يقل عن %3</source>
        <translation>%1: &quot;%2&quot; is not a whole number of at least %3</translation>
    </message>
    <message>
        <source>الخيار --corpus يحتاج إلى اسم مجلد غير فارغ</source>
        <translation>--corpus needs a folder name that is not empty</translation>
    </message>
    <message>
        <source>--lang: لغة غير معروفة: %1 (المتاح: ar و en و fr)</source>
        <translation>--lang: unknown language %1 (the languages are ar, en and fr)</translation>
    </message>
    <message>
        <source>للمساعدة: %1 --help</source>
        <translation>Try %1 --help.</translation>
    </message>
    <message>
        <source>الخيار %1 يحتاج إلى نسخة أو مجلد</source>
        <translation>%1 needs a variant or a folder</translation>
    </message>
    <message>
        <source>--by: «%1» ليس letter ولا sura-letter ولا verse</source>
        <translation>--by: &quot;%1&quot; is not letter, sura-letter or verse</translation>
    </message>
    <message>
        <source>%1: يُعطى واحد فقط من --csv و--tsv</source>
        <translation>%1: only one of --csv and --tsv may be given</translation>
    </message>
    <message>
        <source>اسم ملف المخرج فارغ</source>
        <translation>the output file name is empty</translation>
    </message>
    <message>
        <source>compare: معامل غير معروف: %1</source>
        <translation>compare: unknown argument %1</translation>
    </message>
    <message>
        <source>الخيار --corpus يقوم مقام --a أو --b: أعطِ أحدهما فقط معه</source>
        <translation>--corpus stands for --a or --b: give only one of them with it</translation>
    </message>
    <message>
        <source>تحتاج المقارنة إلى --a و--b (أو أحدهما مع --corpus)، كل منهما نسخة أو مجلد</source>
        <translation>compare needs --a and --b (or one of them with --corpus), each a variant or a corpus folder</translation>
    </message>
    <message>
        <source>a: %1، من المجلد %2</source>
        <translation>a: %1, from the folder %2</translation>
    </message>
    <message>
        <source>b: %1، من المجلد %2</source>
        <translation>b: %1, from the folder %2</translation>
    </message>
    <message>
        <source>تعذر تحميل ترجمة الرسائل، فتبقى بالعربية.</source>
        <translation>The translation of the messages could not be loaded; they stay in Arabic.</translation>
    </message>
    <message>
        <source>%1: يُعطى واحد فقط من --count و--csv و--tsv و--xlsx</source>
        <translation>%1: only one of --count, --csv, --tsv and --xlsx may be given</translation>
    </message>
    <message>
        <source>لا يوجد في المدونة جدول %1</source>
        <translation>no table %1 in the corpus</translation>
    </message>
    <message>
        <source>المخرج القياسي</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>تعذرت الكتابة في المخرج القياسي: %1</source>
        <translation>Cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>قُطع العمل: لم يُكتب شيء</source>
        <translation>interrupted: nothing was written</translation>
    </message>
    <message>
        <source>لا يُكتب هذا المخرج في المخرج القياسي</source>
        <translation>this output is not written to standard output</translation>
    </message>
    <message>
        <source>الخيار --fields يحتاج إلى اسم حقل واحد على الأقل</source>
        <translation>--fields needs at least one field name</translation>
    </message>
    <message>
        <source>الخيار --xlsx يحتاج إلى اسم ملف: لا يُكتب المصنف في المخرج القياسي</source>
        <translation>--xlsx needs a file name: a workbook is not written to standard output</translation>
    </message>
    <message>
        <source>خيار غير معروف: %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>جدول واحد فقط: أُعطي %1 بعد %2</source>
        <translation>one table only: %1 was given after %2</translation>
    </message>
    <message>
        <source>لم يُذكر جدول</source>
        <translation>no table given</translation>
    </message>
    <message>
        <source>حدد ما يُكتب: --count أو --csv FILE|- أو --tsv FILE|- أو --xlsx FILE</source>
        <translation>say what to write: --count, --csv FILE|-, --tsv FILE|- or --xlsx FILE</translation>
    </message>
    <message>
        <source>لا يوجد جدول اسمه «%1»، والجداول هي: %2</source>
        <translation>no table is called &quot;%1&quot;; the tables are: %2</translation>
    </message>
    <message>
        <source>لم يذكر النظام سببًا</source>
        <translation>the system gave no reason</translation>
    </message>
    <message>
        <source>النص %1 في المجلد %2 ليس فيه %3</source>
        <translation>the text %1 in the folder %2 has no %3</translation>
    </message>
    <message>
        <source>السورة %1</source>
        <translation>sura %1</translation>
    </message>
    <message>
        <source>النص: %1، من المجلد %2</source>
        <translation>the text: %1, from the folder %2</translation>
    </message>
    <message>
        <source>الآية %1:%2</source>
        <translation>verse %1:%2</translation>
    </message>
    <message>
        <source>--report: «%1» لا ينتهي بـ .html أو .pdf</source>
        <translation>--report: “%1” does not end in .html or .pdf</translation>
    </message>
    <message>
        <source>الخيار --no-clobber يخص --report</source>
        <translation>--no-clobber applies to --report</translation>
    </message>
    <message>
        <source>الخيار --report يكتب تقرير ادعاء واحد: أعطه دون --catalogue</source>
        <translation>--report writes the report of one claim: give it without --catalogue</translation>
    </message>
    <message>
        <source>يُعطى واحد فقط من --json و--tsv و--csv</source>
        <translation>give one of --json, --tsv and --csv</translation>
    </message>
    <message>
        <source>الخياران --tsv و--csv يكتبان جدول الفهرس: أعطهما مع --catalogue</source>
        <translation>--tsv and --csv write the catalogue&apos;s table: give them with --catalogue</translation>
    </message>
    <message>
        <source>الخيار --catalogue يفحص دعاوى الفهرس: لا تُعطَ معه دعوى</source>
        <translation>--catalogue checks the claims of the catalogue: give no claim beside it</translation>
    </message>
    <message>
        <source>دعوى الفهرس لا تعطي إلا كميتها ونطاقها وخاصيتها: «%1»</source>
        <translation>a catalogue claim gives its quantity, scope and property only: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 (السطر %2) لم يُفحص: %3</source>
        <translation>%1 (line %2) not checked: %3</translation>
    </message>
    <message>
        <source>%1: يُعطى نطاق واحد فقط (--suras أو --initials أو --verses)</source>
        <translation>%1: give one scope only (--suras, --initials or --verses)</translation>
    </message>
    <message>
        <source>%1: تُعطى خاصية واحدة فقط (--divisible-by أو --equals أو --prime)</source>
        <translation>%1: give one property only (--divisible-by, --equals or --prime)</translation>
    </message>
    <message>
        <source>يُعطى واحد فقط من --total و--abjad و--sum-verse-numbers و--sum-sura-numbers</source>
        <translation>give one of --total, --abjad, --sum-verse-numbers and --sum-sura-numbers</translation>
    </message>
    <message>
        <source>أعطِ --letters أو كلمة (--word أو --word-family أو --phrase)، لا كليهما</source>
        <translation>give --letters or a word (--word, --word-family, --phrase), not both</translation>
    </message>
    <message>
        <source>الخيار --fold يخص --word و--word-family و--phrase</source>
        <translation>--fold applies to --word, --word-family and --phrase</translation>
    </message>
    <message>
        <source>الخيار --total يعد كل الحروف أو الكلمات أو الآيات أو السور أو البسملات: احذف --letters و--word</source>
        <translation>--total counts every letter, word, verse, sura or basmala: drop --letters and --word</translation>
    </message>
    <message>
        <source>الخيار --abjad يجمع قيم الحروف: استعمل --letters، أو لا تذكره لكل الحروف</source>
        <translation>--abjad sums letters: use --letters, or neither for every letter</translation>
    </message>
    <message>
        <source>الخيار %1 يحتاج إلى --letters أو كلمة</source>
        <translation>%1 needs --letters or a word</translation>
    </message>
    <message>
        <source>حدد ما يُعد: --letters أو --word أو --total أو --abjad أو --sum-verse-numbers أو --sum-sura-numbers</source>
        <translation>say what to count: --letters, --word, --total, --abjad, --sum-verse-numbers or --sum-sura-numbers</translation>
    </message>
    <message>
        <source>--seed: «%1» ليس عددًا صحيحًا من 0 إلى 18446744073709551615</source>
        <translation>--seed: &quot;%1&quot; is not a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>--draws: %1 أكثر من أقصى عدد للسحبات، %2</source>
        <translation>--draws: %1 is more than the most draws, %2</translation>
    </message>
    <message>
        <source>--letters: «%1»: %2</source>
        <translation>--letters: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1: «%2»: %3</source>
        <translation>%1: &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1: «%2» ليس قائمة آيات أو نطاقات مثل 2:1-2:20,9:128-129</source>
        <translation>%1: &quot;%2&quot; is not a list of verses or ranges such as 2:1-2:20,9:128-129</translation>
    </message>
    <message>
        <source>--total: «%1» ليس letters ولا words ولا verses ولا suras ولا basmalas</source>
        <translation>--total: &quot;%1&quot; is not letters, words, verses, suras or basmalas</translation>
    </message>
    <message>
        <source>--suras: «%1» ليس قائمة سور أو نطاقات a-b بين 1 و114</source>
        <translation>--suras: &quot;%1&quot; is not a list of suras or ranges a-b within 1-114</translation>
    </message>
    <message>
        <source>الخيار --initials يحتاج إلى حروف فواتح، مثل ق أو حم</source>
        <translation>--initials needs opening letters, such as ق or حم</translation>
    </message>
    <message>
        <source>claim: معامل غير معروف: %1</source>
        <translation>claim: unknown argument %1</translation>
    </message>
    <message>
        <source>--variant: %1</source>
        <translation>--variant: %1</translation>
    </message>
    <message>
        <source>يفحص دعوى عددية تحت البديل المختار وتحت كل بديل يستحق التجربة على الملفات الشخصية
المحملة (كل مفتاح يُقلب وحده وكل زوج)، ثم يقدّر كم مرة تكون لكمية من الشكل نفسه
الخاصية بالصدفة.
الكمية 0 غائبة: ليست مضاعفًا ولا عددًا أوليًا (وقد يتحقق --equals 0).
</source>
        <translation>Checks a numerical claim under the chosen variant and under every variant worth
trying on the loaded profiles (each switch flipped alone and every pair), then
estimates how often a quantity of the same shape has the property by chance.
A quantity of 0 is absent: it is no multiple and not prime (--equals 0 may hold).
</translation>
    </message>
    <message>
        <source>بدون --json يكون السطر الأول القيمة والحكم (holds أو does not hold أو absent)، ثم
الصيغ المعدودة وجدول البدائل والقواعد الحاسمة؛ ويسمّي السطر الأخير النص المعدود
(الملف الشخصي والمجلد). يُكتب بترميز UTF-8.
يمكن أن يأتي --corpus و--lang قبل «claim» أيضًا.
حالة الخروج: 0 تم، 1 خطأ في البيانات، 2 خطأ في الاستعمال.
</source>
        <translation>Without --json the first line is the value and the verdict (holds, does not hold or
absent), then the forms counted, the table of variants and the deciding rules; the
last line names the text counted (profile and folder). Written in UTF-8.
--corpus and --lang may also come before &quot;claim&quot;.
Exit status: 0 done, 1 a data error, 2 a usage error.
</translation>
    </message>
    <message>
        <source>يقارن نصين أو بديلين. V بديل من الملفات الشخصية المرفقة (tanzil، madina+hamza=keep ...)،
أو مجلد مدونة مكتوب كمسار (./madina، /data/x): بملفه الشخصي وقواعده الافتراضية. والاسم
الذي ليس فيه &apos;/&apos; بديل دائمًا، أيًّا كان ما في المجلد الحالي. و--corpus DIR مجلد الجانب
المتروك (--a، وإلا --b). ويُفحص كل مجلد كما تفحص النافذة مدونة.
  --by letter        letter,a,b,difference: كل حرف في النص كله
  --by sura-letter   sura,letter,a,b,difference: 114 × الحروف (الافتراضي)
  --by verse         sura,verse,letters_a,letters_b,words_a,words_b: الآيات التي يختلف
                     فيها عدد أي حرف أو عدد الكلمات
الفرق هو a - b. بقاعدة المخرجات في velmora-query --help:
  --csv FILE|-   CSV كما يصدّره البرنامج (UTF-16 little-endian، وكل قيمة بين علامتي
                 تنصيص)؛ والمخرج القياسي هو الافتراضي
  --tsv FILE|-   نص UTF-8 مفصول بعلامات الجدولة، أسماء الحقول أولًا
يسمّي الخطأ القياسي النصين المقارَنين (الملف الشخصي أو البديل، والمجلد).
--lang L: لغة الرسائل، ar أو en أو fr (الافتراضي: لغة الإعدادات المحلية).
حالة الخروج: 0 تم، 1 خطأ في البيانات، 2 خطأ في الاستعمال.
</source>
        <translation>Compares two texts or two variants. V is a variant of the bundled profiles
(tanzil, madina+hamza=keep ...), or a corpus folder written as a path (./madina,
/data/x): its own profile, default rules. A name without a &apos;/&apos; is always a variant,
whatever the current folder holds. --corpus DIR is the folder of the side left out
(--a, else --b). Every folder is checked as the window checks a corpus.
  --by letter        letter,a,b,difference: each letter over the whole text
  --by sura-letter   sura,letter,a,b,difference: 114 x the letters (the default)
  --by verse         sura,verse,letters_a,letters_b,words_a,words_b: the verses whose
                     count of any letter or number of words differs
The difference is a - b. By the output rule of velmora-query --help:
  --csv FILE|-   CSV as the program exports it (UTF-16 little-endian, every value quoted);
                 standard output is the default
  --tsv FILE|-   tab-separated UTF-8 text, field names first
Standard error names the two texts compared (profile or variant, and folder).
--lang L: the language of the messages, ar, en or fr (default: the locale&apos;s).
Exit status: 0 done, 1 a data error, 2 a usage error.
</translation>
    </message>
    <message>
        <source>الخياران --word any و--word-family any يعدّان في النص كله: احذف --suras</source>
        <translation>--word any and --word-family any count over the whole text: drop --suras</translation>
    </message>
    <message>
        <source>الخيار --letters any يحتاج إلى --suras each أو --suras pairs</source>
        <translation>--letters any needs --suras each or --suras pairs</translation>
    </message>
    <message>
        <source>%1 تحت %2: جُربت %3 كمية، منها %4 قيمتها 0 (غائبة)، وتتحقق الخاصية في %5</source>
        <translation>%1 under %2: %3 quantities tried, %4 of them 0 (absent), %5 hold</translation>
    </message>
    <message>
        <source>؛ ويتوقع المعدل الساذج 1/%1 منها %2 من الـ%3 الحاضرة</source>
        <translation>; the naive rate 1/%1 expects %2 of the %3 present</translation>
    </message>
    <message>
        <source>%1: لا يأخذ find إلا any (لفحص دعوى واحدة استعمل velmora-query claim)</source>
        <translation>%1: find takes &quot;any&quot; (to check one claim, use velmora-query claim)</translation>
    </message>
    <message>
        <source>--suras: «%1» ليس each ولا pairs</source>
        <translation>--suras: &quot;%1&quot; is not each or pairs</translation>
    </message>
    <message>
        <source>find: معامل غير معروف: %1</source>
        <translation>find: unknown argument %1</translation>
    </message>
    <message>
        <source>الخيار --fold يخص --word any و--word-family any</source>
        <translation>--fold applies to --word any and --word-family any</translation>
    </message>
    <message>
        <source>يسرد كل كمية من شكل واحد لها الخاصية تحت بديل واحد: الأشكال التي يسحب منها
تقدير الصدفة في velmora-query claim.
  --letters any --suras each    كل حرف معدود في كل سورة
  --letters any --suras pairs   كل حرف معدود في كل زوج من السور
  --word any [--fold]           كل صيغة كلمة مختلفة في النص كله
  --word-family any [--fold]    عائلة كل صيغة كلمة مختلفة (الصيغة وحدها ومع ما يتصل
                                بها من حروف، كما يعدها claim --word-family) في النص كله
PROPERTY   --divisible-by M (الافتراضي 19)    --equals N (لا يقل N عن 1)    --prime
الكمية 0 غائبة: ليست لها خاصية ولا تُسرد أبدًا.

--variant V   ملف شخصي ومفاتيحه (الافتراضي: ملف --corpus، وإلا الملف الافتراضي)
--corpus DIR  مجلد ملف شخصي يُحمَّل بجانب الملفات المرفقة (يُفحص كما تفحص النافذة
              مدونة؛ ويحل محل الملف الذي يحمل الاسم نفسه)
--csv FILE|-  CSV كما يصدّره البرنامج (UTF-16 little-endian، وكل قيمة بين علامتي تنصيص)
--tsv FILE|-  نص UTF-8 مفصول بعلامات الجدولة، أسماء الحقول أولًا؛ وكلاهما بقاعدة المخرجات
              في velmora-query --help. وبدونهما يُكتب النص نفسه كما في --tsv - على
              المخرج القياسي
--lang L      لغة الرسائل: ar أو en أو fr (الافتراضي: لغة الإعدادات المحلية)
يُكتب الملخص (الكميات المجربة، وكم منها 0، وكم منها تتحقق فيه الخاصية، وكم يتوقع المعدل
الساذج) والنص المبحوث فيه (الملف الشخصي والمجلد) في الخطأ القياسي.
يمكن أن يأتي --corpus و--lang قبل «find» أيضًا.
حالة الخروج: 0 تم، 1 خطأ في البيانات، 2 خطأ في الاستعمال.
</source>
        <translation>Lists every quantity of one shape that has the property under one variant: the
shapes the chance estimate of velmora-query claim draws from.
  --letters any --suras each    each counted letter over each sura
  --letters any --suras pairs   each counted letter over each pair of suras
  --word any [--fold]           each distinct word form over the whole text
  --word-family any [--fold]    the family of each distinct word form (the form alone and
                                with its attached particles, as claim --word-family counts
                                it) over the whole text
PROPERTY   --divisible-by M (default 19)    --equals N (N at least 1)    --prime
A quantity of 0 is absent: it has no property and is never listed.

--variant V   a profile and its switches (default: the profile of --corpus, else the
              default profile)
--corpus DIR  a profile folder to load beside the bundled profiles (checked as the window
              checks a corpus; a profile of the same name is replaced)
--csv FILE|-  CSV as the program exports it (UTF-16 little-endian, every value quoted)
--tsv FILE|-  tab-separated UTF-8 text, field names first; both by the output rule of
              velmora-query --help. Without either, the same text as --tsv - on
              standard output
--lang L      the language of the messages: ar, en or fr (default: the locale&apos;s)
The summary (quantities tried, how many are 0, how many hold, how many the naive
rate expects) and the text searched (profile and folder) go to standard error.
--corpus and --lang may also come before &quot;find&quot;.
Exit status: 0 done, 1 a data error, 2 a usage error.
</translation>
    </message>
    <message>
        <source>       velmora-query claim ...    يفحص دعوى عددية (velmora-query claim --help)
       velmora-query compare ...  يقارن نصين أو بديلين (velmora-query compare --help)
       velmora-query find ...     كل كمية من شكل لها خاصية (velmora-query find --help)
</source>
        <translation>       velmora-query claim ...    check a numerical claim (velmora-query claim --help)
       velmora-query compare ...  compare two texts or variants (velmora-query compare --help)
       velmora-query find ...     every quantity of a shape with a property (velmora-query find --help)
</translation>
    </message>
    <message>
        <source>يقرأ جدولًا واحدًا من المدونة، ويبقي السجلات التي توافق EXPR، ويرتبها (تصاعديًا، ترتيبًا
مستقرًا) ويكتبها:
</source>
        <translation>Reads one table of the corpus, keeps the records that match EXPR, orders them
(ascending, stable) and writes them:
</translation>
    </message>
    <message>
        <source>الخياران --number و--no-affixes يخصان --lemma و--root</source>
        <translation>--number and --no-affixes go with --lemma and --root</translation>
    </message>
    <message>
        <source>%1: يُعطى واحد فقط من --word و--word-family و--phrase و--lemma و--root</source>
        <translation>%1: give only one of --word, --word-family, --phrase, --lemma and --root</translation>
    </message>
    <message>
        <source>--number: «%1» ليس singular ولا dual ولا plural</source>
        <translation>--number: &quot;%1&quot; is not singular, dual or plural</translation>
    </message>
    <message>
        <source>حدد ما يُبحث عنه: واحد من --letters any و--word any و--word-family any و--lemma any و--root any</source>
        <translation>say what to look for: one of --letters any, --word any, --word-family any, --lemma any and --root any</translation>
    </message>
    <message>
        <source>الخياران --lemma any و--root any يعدّان في النص كله: احذف --suras</source>
        <translation>--lemma any and --root any count over the whole text: leave out --suras</translation>
    </message>
    <message>
        <source>--lemma any و--root any: كلمات كل مدخل معجمي أو كل جذر في النص كله، من جدول الصرف
(Morphology.cds) للملف الشخصي، كما يعدها claim --lemma و--root.
</source>
        <translation>--lemma any and --root any: the words of every lemma or every root over the whole text, from the
profile&apos;s morphology table (Morphology.cds), as claim --lemma and --root count them.
</translation>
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
    <message>
        <source>%1 — غير متسقة</source>
        <translation>%1 — inconsistent</translation>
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
    <name>SwitchDescriptions</name>
    <message>
        <source>نص الملف الشخصي %1</source>
        <translation>the text of profile %1</translation>
    </message>
</context>
<context>
    <name>Switches</name>
    <message>
        <source>تعدّ أ إ آ ؤ ئ حروفها التي كتبت عليها: ا ا ا و ي</source>
        <translation>أ إ آ ؤ ئ count as the letters they are written on: ا ا ا و ي</translation>
    </message>
    <message>
        <source>تعدّ أ إ آ ؤ ئ حروفا مستقلة</source>
        <translation>أ إ آ ؤ ئ count as letters of their own</translation>
    </message>
    <message>
        <source>لا تعدّ الهمزة المفردة ء</source>
        <translation>the standalone hamza ء is not counted</translation>
    </message>
    <message>
        <source>تعدّ الهمزة المفردة ء حرفا مستقلا</source>
        <translation>the standalone hamza ء counts as a letter of its own</translation>
    </message>
    <message>
        <source>تعدّ الألف المقصورة ى ياء</source>
        <translation>the alef maksura ى counts as ي</translation>
    </message>
    <message>
        <source>تعدّ الألف المقصورة ى حرفا مستقلا</source>
        <translation>the alef maksura ى counts as a letter of its own</translation>
    </message>
    <message>
        <source>تعدّ التاء المربوطة ة هاء</source>
        <translation>the teh marbuta ة counts as ه</translation>
    </message>
    <message>
        <source>تعدّ التاء المربوطة ة تاء</source>
        <translation>the teh marbuta ة counts as ت</translation>
    </message>
    <message>
        <source>تعدّ التاء المربوطة ة حرفا مستقلا</source>
        <translation>the teh marbuta ة counts as a letter of its own</translation>
    </message>
    <message>
        <source>تعدّ ألف الوصل ٱ ألفا</source>
        <translation>the alef wasla ٱ counts as ا</translation>
    </message>
    <message>
        <source>تعدّ ألف الوصل ٱ حرفا مستقلا</source>
        <translation>the alef wasla ٱ counts as a letter of its own</translation>
    </message>
    <message>
        <source>كل فراغ يفصل الكلمات، والفراغ غير القاطع منها</source>
        <translation>every white space separates words, the no-break space included</translation>
    </message>
    <message>
        <source>الفراغ العادي وحده يفصل الكلمات، وسائر الفراغات تصل ما حولها</source>
        <translation>only the plain space separates words; other white space joins the letters on either side</translation>
    </message>
    <message>
        <source>لا تعدّ البسملة غير المرقمة في أول السور 2–114 عدا 9</source>
        <translation>the unnumbered basmala heading suras 2–114 but 9 is not counted</translation>
    </message>
    <message>
        <source>تعدّ البسملة غير المرقمة في أول السور 2–114 عدا 9، آية 0</source>
        <translation>the unnumbered basmala heading suras 2–114 but 9 is counted, as verse 0</translation>
    </message>
    <message>
        <source>تعدّ الحروف المقطعة كما كتبت</source>
        <translation>the opening letters count as written</translation>
    </message>
    <message>
        <source>تعدّ الحروف المقطعة بأسمائها كما تقرأ (الم: الف لام ميم)</source>
        <translation>the opening letters count by their names as recited (alif lam mim for the three letters)</translation>
    </message>
    <message>
        <source>الألف الخنجرية ٰ علامة لا تعدّ</source>
        <translation>the superscript alef ٰ is a mark, not counted</translation>
    </message>
    <message>
        <source>تعدّ الألف الخنجرية ٰ ألفا</source>
        <translation>the superscript alef ٰ counts as ا</translation>
    </message>
</context>
<context>
    <name>TFormExport</name>
    <message>
        <source>المدونة: %1</source>
        <translation>Corpus: %1</translation>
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
        <source>the text is not valid UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>the path is %1 bytes long, and a table file can be opened at %2 bytes at most (%3)</source>
        <translation>the path is %1 bytes long, and a table file can be opened at %2 bytes at most (%3)</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>العمود %1 خارج أعمدة الشبكة (عددها %2)</source>
        <translation>Column %1 is outside the grid&apos;s %2 columns</translation>
    </message>
</context>
<context>
    <name>TextFabric</name>
    <message>
        <source>%1, line %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>Damaged Text-Fabric file %1: %2</source>
        <translation>Damaged Text-Fabric file %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the Text-Fabric file %1: %2</source>
        <translation>Cannot read the Text-Fabric file %1: %2</translation>
    </message>
    <message>
        <source>Damaged Text-Fabric file %1: it does not start with a header of &apos;@&apos; lines</source>
        <translation>Damaged Text-Fabric file %1: it does not start with a header of &apos;@&apos; lines</translation>
    </message>
    <message>
        <source>its header does not end with an empty line</source>
        <translation>its header does not end with an empty line</translation>
    </message>
    <message>
        <source>its header starts with %1 where %2 was expected</source>
        <translation>its header starts with %1 where %2 was expected</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a node number</source>
        <translation>&apos;%1&apos; is not a node number</translation>
    </message>
    <message>
        <source>a node list is empty</source>
        <translation>a node list is empty</translation>
    </message>
    <message>
        <source>the range %1-%2 runs backwards</source>
        <translation>the range %1-%2 runs backwards</translation>
    </message>
    <message>
        <source>node %1 is beyond the last node, %2</source>
        <translation>node %1 is beyond the last node, %2</translation>
    </message>
    <message>
        <source>node %1 does not come after node %2</source>
        <translation>node %1 does not come after node %2</translation>
    </message>
    <message>
        <source>a value for node %1, beyond the last node, %2</source>
        <translation>a value for node %1, beyond the last node, %2</translation>
    </message>
    <message>
        <source>a node type without a name</source>
        <translation>a node type without a name</translation>
    </message>
    <message>
        <source>the nodes of type %1 are not one run</source>
        <translation>the nodes of type %1 are not one run</translation>
    </message>
    <message>
        <source>Damaged Text-Fabric file %1: no node type starts at node 1</source>
        <translation>Damaged Text-Fabric file %1: no node type starts at node 1</translation>
    </message>
    <message>
        <source>The Text-Fabric folder %1 has no nodes of type %2</source>
        <translation>The Text-Fabric folder %1 has no nodes of type %2</translation>
    </message>
    <message>
        <source>a line gives the slots of more than one node</source>
        <translation>a line gives the slots of more than one node</translation>
    </message>
    <message>
        <source>slots for node %1, beyond the last node, %2</source>
        <translation>slots for node %1, beyond the last node, %2</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>أدوات</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>فحص ادعاء</source>
        <translation>Check a claim</translation>
    </message>
    <message>
        <source>مقارنة</source>
        <translation>Comparison</translation>
    </message>
</context>
<context>
    <name>Transliteration</name>
    <message>
        <source>&apos;%1&apos; is not a symbol of the corpus&apos;s transliteration (at %2 in &quot;%3&quot;)</source>
        <translation>&apos;%1&apos; is not a symbol of the corpus&apos;s transliteration (at %2 in &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no symbol in the corpus&apos;s transliteration (at %2 in &quot;%3&quot;)</source>
        <translation>&apos;%1&apos; has no symbol in the corpus&apos;s transliteration (at %2 in &quot;%3&quot;)</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>الملف الشخصي «%1» غير محمّل؛ المحمّلة: %2</source>
        <translation>The profile “%1” is not loaded; loaded: %2</translation>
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
    <message>
        <source>عرض عمودي لحروف سور القرآن الكريم</source>
        <translation>Letters per sura, down</translation>
    </message>
    <message>
        <source>كلمات القرآن بصرفها</source>
        <translation>Quran words with their morphology</translation>
    </message>
    <message>
        <source>عرض كلمات القرآن الكريم بصرفها مقطعا مقطعا</source>
        <translation>The words of the Quran with their morphology, segment by segment</translation>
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
    <name>velmora::ExportProgressWindow</name>
    <message>
        <source>Cells filled: %1</source>
        <translation>Cells filled: %1</translation>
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
    <message>
        <source>الحقل %1 يأخذ عددًا صحيحًا، و«%2» ليس عددًا صحيحًا</source>
        <translation>The field %1 takes a whole number, and «%2» is not a whole number</translation>
    </message>
    <message>
        <source>«بين» تأخذ قيمتين يفصل بينهما فراغ أو فاصلة، مثل: 10 19</source>
        <translation>“between” takes two values separated by a space or a comma, for example: 10 19</translation>
    </message>
    <message>
        <source>إيقاف</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>إيقاف الترشيح الجاري (Esc)؛ يبقى الترشيح السابق</source>
        <translation>Stop the filter being computed (Esc); the previous filter stays</translation>
    </message>
    <message>
        <source>تم فحص %1 من %2 سجلًا</source>
        <translation>%1 of %2 records checked</translation>
    </message>
    <message>
        <source>يقبل القسمة على</source>
        <translation>divisible by</translation>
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
    <name>velmora::PasteCountWindow</name>
    <message>
        <source>عد حروف نص ملصوق</source>
        <translation>Count the letters of a pasted text</translation>
    </message>
    <message>
        <source>الصق النص هنا</source>
        <translation>Paste the text here</translation>
    </message>
    <message>
        <source>الحرف</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>العدد</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>لصق</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>الحروف: %1، باقي قسمتها على 19: %2، الكلمات: %3</source>
        <translation>Letters: %1, remainder by 19: %2, words: %3</translation>
    </message>
    <message>
        <source>محارف ليست حروفا ولم تعد: %1</source>
        <translation>Characters that are not letters, left out: %1</translation>
    </message>
    <message>
        <source>ملف شخصي، ثم +مفتاح=قيمة لكل قاعدة تغيَّر، مثل tanzil+basmala=count</source>
        <translation>A profile, then +switch=value for each rule changed, such as tanzil+basmala=count</translation>
    </message>
    <message>
        <source>المتغير</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>لا ملف شخصي اسمه «%1»؛ المتاحة: %2</source>
        <translation>No profile is called “%1”; those offered: %2</translation>
    </message>
    <message>
        <source>قواعد العد: %1</source>
        <translation>Counting rules: %1</translation>
    </message>
    <message>
        <source>كل القواعد قواعد الملف الشخصي %1 (قاعدة الفصل بين الكلمات: %2)</source>
        <translation>Every rule is that of profile %1 (word rule: %2)</translation>
    </message>
    <message>
        <source>ما يخالف قواعد الملف الشخصي %1:</source>
        <translation>Differing from the rules of profile %1:</translation>
    </message>
    <message>
        <source>المتغير لا يقرأ: %1</source>
        <translation>The variant cannot be read: %1</translation>
    </message>
    <message>
        <source>صحح المتغير ليعد النص</source>
        <translation>Correct the variant to count the text</translation>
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
    <message>
        <source>تصدير الرسم المعروض إلى %1 بعرض</source>
        <translation>Export the chart shown to %1, width</translation>
    </message>
</context>
<context>
    <name>velmora::TFormExport</name>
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
    <message>
        <source>%1 (مرشح)</source>
        <translation>%1 (filtered)</translation>
    </message>
    <message>
        <source>الانتقال إلى آية متاح في عرض الآيات وعرض الحروف وقاموس الكلمات بالتكرار وعرض كلمات القرآن بصرفها</source>
        <translation>Go to verse is available in the verses, the letters, the word occurrences and the words with their morphology</translation>
    </message>
    <message>
        <source>جارٍ تحميل الجدول…</source>
        <translation>loading the table…</translation>
    </message>
    <message>
        <source>تحميل جدول صرف الكلمات…</source>
        <translation>Loading the morphology table…</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>هذه المدونة ليس فيها جدول صرف الكلمات: الملف %1 غير موجود</source>
        <translation>This corpus has no morphology table: the file %1 is missing</translation>
    </message>
    <message>
        <source>تعذر تحميل جدول صرف الكلمات من الملف %1</source>
        <translation>The morphology table could not be loaded from the file %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>أُلغي تحميل جدول صرف الكلمات؛ اختر العرض مرة أخرى لتحميله</source>
        <translation>Loading the morphology table was cancelled; choose the view again to load it</translation>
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
    <name>velmora::TFormQuranText</name>
    <message>
        <source>FormQuranText</source>
        <translation>Text of the Quran</translation>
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
    <message>
        <source>The records of table &quot;%1&quot; changed while its filter was computed; apply the filter again</source>
        <translation>The records of table &quot;%1&quot; changed while its filter was computed; apply the filter again</translation>
    </message>
</context>
<context>
    <name>velmora::claims</name>
    <message>
        <source>تقرير فحص ادعاء</source>
        <translation>Claim check report</translation>
    </message>
    <message>
        <source>الادعاء</source>
        <translation>The claim</translation>
    </message>
    <message>
        <source>الجواب</source>
        <translation>The answer</translation>
    </message>
    <message>
        <source>القيمة حسب %1: %2 — %3</source>
        <translation>Value under %1: %2 — %3</translation>
    </message>
    <message>
        <source>القواعد الحاسمة:</source>
        <translation>Deciding rules:</translation>
    </message>
    <message>
        <source>جدول المتغيرات</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>المتغير</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>الحكم</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>الصدفة</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>%1 سحبة، البذرة %2: %3 منها تحقق الخاصية (%4)، مجال الثقة 95٪ (ويلسون) من %5 إلى %6؛ التقدير الساذج %7</source>
        <translation>%1 draws, seed %2: %3 have the property (%4), 95% interval (Wilson) from %5 to %6; naive estimate %7</translation>
    </message>
    <message>
        <source>النسبة الدقيقة بالعد الكامل: %1</source>
        <translation>Exact share, counted in full: %1</translation>
    </message>
    <message>
        <source>ما يعرضه النص من كميات بهذا الشكل</source>
        <translation>Quantities of this shape in the text</translation>
    </message>
    <message>
        <source>%1 منها %2 تحقق الخاصية (عد دقيق)</source>
        <translation>%1, of which %2 have the property (exact count)</translation>
    </message>
    <message>
        <source>%1 منها نحو %2 تحقق الخاصية (تقدير من السحبات)</source>
        <translation>%1, of which about %2 have the property (estimated from the draws)</translation>
    </message>
    <message>
        <source>البواقي بالقسمة على</source>
        <translation>Remainders on division by</translation>
    </message>
    <message>
        <source>البرنامج: Velmora %1</source>
        <translation>Program: Velmora %1</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر: %1 من %2 سحبة تحقق الخاصية في واحد على الأقل من المتغيرات الـ%3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6.</source>
        <translation>Chance with the rules chosen after looking: %1 of %2 draws have the property under at least one of the %3 variants, share %4, 95% interval %5 to %6.</translation>
    </message>
    <message>
        <source>النص المعدود</source>
        <translation>counted text</translation>
    </message>
    <message>
        <source>نص تنزيل</source>
        <translation>Tanzil text</translation>
    </message>
    <message>
        <source>نص مصحف المدينة</source>
        <translation>Madina mushaf text</translation>
    </message>
    <message>
        <source>معطيات السور</source>
        <translation>sura facts</translation>
    </message>
    <message>
        <source>قواعد الحروف</source>
        <translation>letter rules</translation>
    </message>
    <message>
        <source>تاريخ التقرير ووقته: %1</source>
        <translation>Date and time of the report: %1</translation>
    </message>
    <message>
        <source>الأمر الذي يعيد هذا الفحص بعينه:</source>
        <translation>The command that repeats this check exactly:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>الملف الشخصي %1 بقواعده هو</source>
        <translation>the profile %1 with its own rules</translation>
    </message>
    <message>
        <source>الملف الشخصي %1 بقواعده، إلا هذه: %2</source>
        <translation>the profile %1 with its own rules except these: %2</translation>
    </message>
    <message>
        <source>؛ </source>
        <translation>; </translation>
    </message>
    <message>
        <source>القاعدة</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>ما تفعله</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>(المعتاد)</source>
        <translation>(the default)</translation>
    </message>
    <message>
        <source>معاني القواعد</source>
        <translation>What the rules mean</translation>
    </message>
    <message>
        <source>يكتب المتغير اسم الملف الشخصي ثم كل قاعدة يغيّرها: tanzil+basmala=count. هذه القواعد وقيمها:</source>
        <translation>A variant is written as the profile&apos;s name, then each rule it changes: tanzil+basmala=count. These are the rules and their values:</translation>
    </message>
    <message>
        <source>المتغير المختار: %1</source>
        <translation>The chosen variant: %1</translation>
    </message>
    <message>
        <source>النصوص المعدودة</source>
        <translation>The counted texts</translation>
    </message>
    <message>
        <source>النص</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>الاسم والإصدار</source>
        <translation>Name and version</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>جُرّب الادعاء حسب %1 متغيرا؛ %2 منها تغيّر الحكم.</source>
        <translation>The claim was tried under %1 variants; %2 of them change the verdict.</translation>
    </message>
    <message>
        <source>المتغيرات التي تغيّر الحكم</source>
        <translation>The variants that change the verdict</translation>
    </message>
    <message>
        <source>ما يغيّره</source>
        <translation>What it changes</translation>
    </message>
    <message>
        <source>المتغيرات الأخرى، سطر لكل نتيجة</source>
        <translation>The other variants, one line per outcome</translation>
    </message>
    <message>
        <source>عدد المتغيرات</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>توزيع القيم المسحوبة</source>
        <translation>Distribution of the drawn values</translation>
    </message>
    <message>
        <source>ملحق: كل المتغيرات</source>
        <translation>Appendix: every variant</translation>
    </message>
    <message>
        <source>التراخيص</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>لا تقدير للصدفة: %1.</source>
        <translation>Chance not estimable: %1.</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر (%1 متغيرا): لا تقدير، %2.</source>
        <translation>Chance with the rules chosen afterwards (%1 variants): not estimable, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::claims::CatalogueTab</name>
    <message>
        <source>افحص ادعاءات الفهرس</source>
        <translation>Check the catalogue&apos;s claims</translation>
    </message>
    <message>
        <source>ادعاءات منشورة، كل منها بالرقم الذي يذكره مصدره، تفحص كلها بقواعد المتغير المختار وبكل المتغيرات المجربة.</source>
        <translation>Published claims, each with the figure its source states, all checked under the chosen variant&apos;s rules and under every variant tried.</translation>
    </message>
    <message>
        <source>الادعاء</source>
        <translation>Claim</translation>
    </message>
    <message>
        <source>المنشور</source>
        <translation>Stated</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>الحكم</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>مطابق للمنشور</source>
        <translation>Stated figure reproduced</translation>
    </message>
    <message>
        <source>المتغيرات التي يصح فيها</source>
        <translation>Variants where it holds</translation>
    </message>
    <message>
        <source>الصدفة</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر</source>
        <translation>Chance with the rules chosen afterwards</translation>
    </message>
    <message>
        <source>المصدر</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>لم تحمّل النصوص بعد</source>
        <translation>The texts are not loaded yet</translation>
    </message>
    <message>
        <source>فحص ادعاءات الفهرس في كل المتغيرات…</source>
        <translation>Checking the catalogue&apos;s claims under every variant…</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 ادعاء: يطابق الرقم المنشور في %2، وتصح الخاصية في %3، بالبذرة %4.</source>
        <translation>%1 claims: the stated figure is reproduced for %2, the property holds for %3, with seed %4.</translation>
    </message>
    <message>
        <source>لم يفحص %1 منها؛ السبب في تلميح كل صف.</source>
        <translation>%1 of them were not checked; each row&apos;s tooltip says why.</translation>
    </message>
    <message>
        <source>لم يفحص</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>%1 (من %2 إلى %3)</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>نعم</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>لا</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 من %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>لا تقدير: مجموع أجزاء على حروف وسور مختلفة ليس له شكل واحد يسحب</source>
        <translation>Not estimated: a sum of parts over different letters and suras has no single shape to draw</translation>
    </message>
    <message>
        <source>%1 (من %2 إلى %3؛ %4 متغيرا)</source>
        <translation>%1 (%2 to %3; %4 variants)</translation>
    </message>
    <message>
        <source>نسبة الكميات المسحوبة من الشكل نفسه التي لها الخاصية بقواعد المتغير المختار</source>
        <translation>The share of the quantities of the same shape drawn that have the property under the chosen variant&apos;s rules</translation>
    </message>
    <message>
        <source>نسبة الكميات المسحوبة التي يعطيها أي من المتغيرات المجربة الخاصية، كما لو اختيرت قواعد العد بعد النظر في الأعداد</source>
        <translation>The share of the quantities drawn to which any of the variants tried gives the property, as if the counting rules were chosen after looking at the counts</translation>
    </message>
    <message>
        <source>لا تقدير</source>
        <translation>not estimable</translation>
    </message>
    <message>
        <source>لا تقدير (%1 متغيرا)</source>
        <translation>not estimable (%1 variants)</translation>
    </message>
    <message>
        <source>لا تقدير: %1</source>
        <translation>Not estimable: %1</translation>
    </message>
</context>
<context>
    <name>velmora::claims::ClaimWindow</name>
    <message>
        <source>فحص ادعاء</source>
        <translation>Check a claim</translation>
    </message>
    <message>
        <source>عدد الحروف</source>
        <translation>Count of the letters</translation>
    </message>
    <message>
        <source>عدد كلمة</source>
        <translation>Count of a word</translation>
    </message>
    <message>
        <source>عدد كل الحروف</source>
        <translation>Number of letters</translation>
    </message>
    <message>
        <source>عدد الكلمات</source>
        <translation>Number of words</translation>
    </message>
    <message>
        <source>عدد الآيات</source>
        <translation>Number of verses</translation>
    </message>
    <message>
        <source>مجموع أرقام الآيات التي فيها الحروف أو الكلمة</source>
        <translation>Sum of the verse numbers where the letters or the word occur</translation>
    </message>
    <message>
        <source>مجموع أرقام السور التي فيها الحروف أو الكلمة</source>
        <translation>Sum of the sura numbers where the letters or the word occur</translation>
    </message>
    <message>
        <source>مجموع الجمل</source>
        <translation>Abjad sum</translation>
    </message>
    <message>
        <source>الكمية</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>الحروف</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>مع توحيد الرسم</source>
        <translation>with folding</translation>
    </message>
    <message>
        <source>الكلمة</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>النص كله</source>
        <translation>The whole text</translation>
    </message>
    <message>
        <source>سور</source>
        <translation>Suras</translation>
    </message>
    <message>
        <source>السور المفتتحة بالحروف</source>
        <translation>Suras opening with the letters</translation>
    </message>
    <message>
        <source>آيات</source>
        <translation>Verses</translation>
    </message>
    <message>
        <source>النطاق</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>يقبل القسمة على</source>
        <translation>divisible by</translation>
    </message>
    <message>
        <source>يساوي</source>
        <translation>equal to</translation>
    </message>
    <message>
        <source>عدد أولي</source>
        <translation>prime</translation>
    </message>
    <message>
        <source>الخاصية</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>المتغير</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>البذرة</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>تحقق</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>حفظ التقرير</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>الحكم</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>خانة النطاق: «%1» ليست قائمة سور من 1 إلى 114</source>
        <translation>Scope box: “%1” is not a list of suras from 1 to 114</translation>
    </message>
    <message>
        <source>خانة النطاق: اكتب حروف الفواتح، مثل ق أو حم</source>
        <translation>Scope box: type the opening letters, such as ق or حم</translation>
    </message>
    <message>
        <source>خانة النطاق: «%1» ليست مدى آيات مثل 2:1-2:20</source>
        <translation>Scope box: “%1” is not a verse range such as 2:1-2:20</translation>
    </message>
    <message>
        <source>القاسم يجب أن يكون 2 أو أكثر</source>
        <translation>The divisor must be 2 or more</translation>
    </message>
    <message>
        <source>البذرة «%1» ليست عددا صحيحا موجبا</source>
        <translation>The seed “%1” is not a whole number of at least 0 below 2^53</translation>
    </message>
    <message>
        <source>فحص الادعاء في كل المتغيرات…</source>
        <translation>Checking the claim under every variant…</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message>
        <source>الصدفة (%1): %2 سحبة بالبذرة %3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6، التقدير الساذج %7.</source>
        <translation>Chance (%1): %2 draws with seed %3, share %4, 95% interval %5 to %6, naive estimate %7.</translation>
    </message>
    <message>
        <source>يعرض النص %1 كمية من هذا الشكل (%2)، منها %3 تحقق الخاصية (عد دقيق).</source>
        <translation>The text offers %1 quantities of this shape (%2), of which %3 have the property (exact count).</translation>
    </message>
    <message>
        <source>يعرض النص %1 كمية من هذا الشكل (%2)، منها نحو %3 تحقق الخاصية (تقدير).</source>
        <translation>The text offers %1 quantities of this shape (%2), of which about %3 have the property (estimate).</translation>
    </message>
    <message>
        <source>افحص ادعاء قبل حفظ التقرير</source>
        <translation>Check a claim before saving the report</translation>
    </message>
    <message>
        <source>لم تحمّل النصوص بعد</source>
        <translation>The texts are not loaded yet</translation>
    </message>
    <message>
        <source>عدد السور</source>
        <translation>Number of suras</translation>
    </message>
    <message>
        <source>عدد البسملات غير المرقمة</source>
        <translation>Number of unnumbered basmalas</translation>
    </message>
    <message>
        <source>عدد عائلة كلمة (مع السوابق)</source>
        <translation>Count of a word family (with its particles)</translation>
    </message>
    <message>
        <source>عدد عبارة</source>
        <translation>Count of a phrase</translation>
    </message>
    <message>
        <source>42,50 أو 1-10 أو حم أو 2:1-2:20,10:1-114:6</source>
        <translation>42,50 or 1-10 or حم or 2:1-2:20,10:1-114:6</translation>
    </message>
    <message>
        <source>9:128-129</source>
        <translation>9:128-129</translation>
    </message>
    <message>
        <source>عدا الآيات</source>
        <translation>Except verses</translation>
    </message>
    <message>
        <source>خانة الكلمة: %1</source>
        <translation>Word box: %1</translation>
    </message>
    <message>
        <source>خانة الحروف: %1</source>
        <translation>Letters box: %1</translation>
    </message>
    <message>
        <source>خانة الاستثناء: «%1» ليست آيات مثل 9:128-129</source>
        <translation>Except box: “%1” is not a list of verses such as 9:128-129</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>الصيغ المعدودة: %1</source>
        <translation>Forms counted: %1</translation>
    </message>
    <message>
        <source>%1 (لا توجد: %2)</source>
        <translation>%1 (absent: %2)</translation>
    </message>
    <message>
        <source>%1 سحبة كانت قيمتها 0 (غير موجود: لا تحسب محققة للخاصية).</source>
        <translation>%1 draws had the value 0 (absent: not counted as having the property).</translation>
    </message>
    <message>
        <source>النسبة الدقيقة بالعد الكامل: %1.</source>
        <translation>Exact share, counted in full: %1.</translation>
    </message>
    <message>
        <source>أي: كم مرة تحقق كمية من هذا الشكل الخاصية بقواعد العد المختارة.</source>
        <translation>That is: how often a quantity of this shape has the property under the chosen counting rules.</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر: %1 من %2 سحبة تحقق الخاصية في واحد على الأقل من المتغيرات الـ%3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6.</source>
        <translation>Chance with the rules chosen after looking: %1 of %2 draws have the property under at least one of the %3 variants, share %4, 95% interval %5 to %6.</translation>
    </message>
    <message>
        <source>أي: كم مرة يعطيها أحد المتغيرات المجربة الخاصية، وهو الرقم المنصف إذا اختيرت القواعد بعد رؤية الأعداد.</source>
        <translation>That is: how often one of the variants tried gives it the property; the fair figure when the rules were chosen after seeing the numbers.</translation>
    </message>
    <message>
        <source>تغيّر الادعاء بعد فحصه: افحصه من جديد قبل حفظ التقرير</source>
        <translation>The claim was changed after it was checked: check it again before saving the report</translation>
    </message>
    <message>
        <source>ادعاء</source>
        <translation>Claim</translation>
    </message>
    <message>
        <source>الفهرس</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>بحث</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>تقرير PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>صفحة HTML (*.html *.htm)</source>
        <translation>HTML page (*.html *.htm)</translation>
    </message>
    <message>
        <source>حُفظ التقرير في %1</source>
        <translation>The report was saved in %1</translation>
    </message>
    <message>
        <source>اسم التقرير ينتهي بـ .pdf أو .html: %1</source>
        <translation>A report&apos;s name ends in .pdf or .html: %1</translation>
    </message>
    <message>
        <source>الصدفة (%1): لا تقدير، %2.</source>
        <translation>Chance (%1): not estimable, %2.</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر (%1 متغيرا): لا تقدير، %2.</source>
        <translation>Chance with the rules chosen afterwards (%1 variants): not estimable, %2.</translation>
    </message>
    <message>
        <source>عدد كلمات مدخل معجمي (من جدول الصرف)</source>
        <translation>count of the words of a lemma (from the morphology table)</translation>
    </message>
    <message>
        <source>عدد كلمات جذر (من جدول الصرف)</source>
        <translation>count of the words of a root (from the morphology table)</translation>
    </message>
    <message>
        <source>كل الأعداد</source>
        <translation>any number</translation>
    </message>
    <message>
        <source>المفرد</source>
        <translation>singular</translation>
    </message>
    <message>
        <source>المثنى</source>
        <translation>dual</translation>
    </message>
    <message>
        <source>الجمع</source>
        <translation>plural</translation>
    </message>
    <message>
        <source>دون سوابق ولواحق</source>
        <translation>no affixes</translation>
    </message>
    <message>
        <source>الكلمات التي ليس فيها سابقة ولا لاحقة غير أداة التعريف</source>
        <translation>the words with no prefix or suffix but the article</translation>
    </message>
</context>
<context>
    <name>velmora::claims::ComparisonWindow</name>
    <message>
        <source>مقارنة</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>قارن</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>أ:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>ب:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>السورة</source>
        <translation>Sura</translation>
    </message>
    <message>
        <source>الآية</source>
        <translation>Verse</translation>
    </message>
    <message>
        <source>حروف أ</source>
        <translation>Letters A</translation>
    </message>
    <message>
        <source>حروف ب</source>
        <translation>Letters B</translation>
    </message>
    <message>
        <source>كلمات أ</source>
        <translation>Words A</translation>
    </message>
    <message>
        <source>كلمات ب</source>
        <translation>Words B</translation>
    </message>
    <message>
        <source>اختر المتغيرين للمقارنة</source>
        <translation>Choose the two variants to compare</translation>
    </message>
    <message>
        <source>المقارنة جارية…</source>
        <translation>Comparing…</translation>
    </message>
    <message>
        <source>لم تحمّل النصوص بعد</source>
        <translation>The texts are not loaded yet</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>سلم الألوان: لكل حرف سلمه (أشد لون لأكبر فرق في عمود الحرف)</source>
        <translation>Colour scale: one per letter (the strongest colour for the largest difference in the letter’s column)</translation>
    </message>
    <message>
        <source>سلم الألوان: سلم واحد لكل الحروف (أشد لون لأكبر فرق في الجدول)</source>
        <translation>Colour scale: one for every letter (the strongest colour for the largest difference in the table)</translation>
    </message>
    <message>
        <source>أ: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>ب: %1</source>
        <translation>B: %1</translation>
    </message>
    <message>
        <source>أ = %1، ب = %2: الفرق الصافي (أ − ب) %3 حرفا؛ مجموع الفروق المطلقة %4 حرفا؛ %5 آية مختلفة</source>
        <translation>A = %1, B = %2: net difference (A − B) %3 letters; sum of absolute differences %4 letters; %5 verses differ</translation>
    </message>
    <message>
        <source>أ: %1، الآية %2</source>
        <translation>A: %1, verse %2</translation>
    </message>
    <message>
        <source>ب: %1، الآية %2</source>
        <translation>B: %1, verse %2</translation>
    </message>
</context>
<context>
    <name>velmora::claims::DifferenceModel</name>
    <message>
        <source>السورة %1، الحرف %2: %3 − %4 = %5</source>
        <translation>Sura %1, letter %2: %3 − %4 = %5</translation>
    </message>
    <message>
        <source>المجموع</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>velmora::claims::FindTab</name>
    <message>
        <source>كل حرف في كل سورة</source>
        <translation>Each letter in each sura</translation>
    </message>
    <message>
        <source>كل حرف في كل سورتين</source>
        <translation>Each letter in each pair of suras</translation>
    </message>
    <message>
        <source>كل صيغة كلمة في النص كله</source>
        <translation>Each word form in the whole text</translation>
    </message>
    <message>
        <source>كل عائلة كلمة في النص كله</source>
        <translation>Each word family in the whole text</translation>
    </message>
    <message>
        <source>يقبل القسمة على</source>
        <translation>Divisible by</translation>
    </message>
    <message>
        <source>يساوي</source>
        <translation>Equal to</translation>
    </message>
    <message>
        <source>عدد أولي</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>مع توحيد الرسم</source>
        <translation>With folded spelling</translation>
    </message>
    <message>
        <source>ابحث</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>كل كمية من شكل تقدير الصدفة تحقق الخاصية بقواعد المتغير المختار؛ الكمية 0 غير موجودة ولا تذكر. انقر صفا مرتين لفحص ادعائه.</source>
        <translation>Every quantity of a shape of the chance estimate that has the property under the chosen variant&apos;s rules; a quantity of 0 is absent and not listed. Double-click a row to check its claim.</translation>
    </message>
    <message>
        <source>الحرف أو الكلمة</source>
        <translation>Letter or word</translation>
    </message>
    <message>
        <source>السور</source>
        <translation>Suras</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>القاسم يجب أن يكون 2 أو أكثر</source>
        <translation>The divisor must be 2 or more</translation>
    </message>
    <message>
        <source>لم تحمّل النصوص بعد</source>
        <translation>The texts are not loaded yet</translation>
    </message>
    <message>
        <source>البحث عن الكميات…</source>
        <translation>Finding the quantities…</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>حسب %1: جُرّبت %2 كمية، منها %3 قيمتها 0 (غير موجودة)، وتحقق الخاصية %4.</source>
        <translation>Under %1: %2 quantities tried, %3 of them 0 (absent); %4 have the property.</translation>
    </message>
    <message>
        <source>المعدل الساذج 1/%1 يتوقع %2 منها.</source>
        <translation>The naive rate 1/%1 expects %2 of them.</translation>
    </message>
    <message>
        <source>كل مدخل معجمي في النص كله (من جدول الصرف)</source>
        <translation>every lemma over the whole text (from the morphology table)</translation>
    </message>
    <message>
        <source>كل جذر في النص كله (من جدول الصرف)</source>
        <translation>every root over the whole text (from the morphology table)</translation>
    </message>
</context>
<context>
    <name>velmora::counting</name>
    <message>
        <source>الصيغة «%1» لا تبدأ باسم ملف شخصي</source>
        <translation>The variant “%1” does not start with a profile name</translation>
    </message>
    <message>
        <source>في الصيغة «%1»: «%2» ليست على شكل مفتاح=قيمة</source>
        <translation>In the variant “%1”: “%2” is not of the form switch=value</translation>
    </message>
    <message>
        <source>في الصيغة «%1»: لا مفتاح اسمه «%2»؛ المفاتيح: %3</source>
        <translation>In the variant “%1”: there is no switch “%2”; the switches are: %3</translation>
    </message>
    <message>
        <source>في الصيغة «%1»: المفتاح %2 يأخذ %3، لا «%4»</source>
        <translation>In the variant “%1”: the switch %2 takes %3, not “%4”</translation>
    </message>
    <message>
        <source>في الصيغة «%1»: المفتاح %2 مذكور مرتين</source>
        <translation>In the variant “%1”: the switch %2 is given twice</translation>
    </message>
</context>
</TS>
