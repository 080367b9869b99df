<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ar">
<context>
    <name>AboutText</name>
    <message>
        <source>النص المحسوب</source>
        <translation>Texte compté</translation>
    </message>
    <message>
        <source>بصمته SHA-256</source>
        <translation>Son empreinte SHA-256</translation>
    </message>
    <message>
        <source>نص تنزيل (AIATANZIL)</source>
        <translation>Texte Tanzil (AIATANZIL)</translation>
    </message>
    <message>
        <source>نص مصحف المدينة (AIAMADINA)</source>
        <translation>Texte du mushaf de Médine (AIAMADINA)</translation>
    </message>
    <message>
        <source>بيانات السور</source>
        <translation>Données des sourates</translation>
    </message>
    <message>
        <source>بصمتها SHA-256</source>
        <translation>Leur empreinte SHA-256</translation>
    </message>
    <message>
        <source>قواعد الحروف</source>
        <translation>Règles des lettres</translation>
    </message>
    <message>
        <source>قاعدة الفصل بين الكلمات</source>
        <translation>Règle de séparation des mots</translation>
    </message>
    <message>
        <source>أداة البناء</source>
        <translation>Construit par</translation>
    </message>
    <message>
        <source>الملف الشخصي</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>المجلد</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>المصدر</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>not recorded in these table files</source>
        <translation>non indiquée dans ces fichiers de tables</translation>
    </message>
    <message>
        <source>السور</source>
        <translation>Sourates</translation>
    </message>
    <message>
        <source>الآيات</source>
        <translation>Versets</translation>
    </message>
    <message>
        <source>الكلمات</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>الكلمات دون تكرار</source>
        <translation>Mots distincts</translation>
    </message>
    <message>
        <source>الحروف كما كتبت</source>
        <translation>Lettres telles qu’écrites</translation>
    </message>
    <message>
        <source>الحروف بصيغة الحروف الثمانية والعشرين</source>
        <translation>Lettres sous la forme des 28 lettres</translation>
    </message>
    <message>
        <source>✓ مطابق</source>
        <translation>✓ conforme</translation>
    </message>
    <message>
        <source>✗ غير مطابق</source>
        <translation>✗ non conforme</translation>
    </message>
    <message>
        <source>المنشور</source>
        <translation>Publié</translation>
    </message>
    <message>
        <source>المحسوب</source>
        <translation>Calculé</translation>
    </message>
    <message>
        <source>Tanzil Quran Text (simple-clean 1.1): Creative Commons Attribution 3.0, verbatim copies only, under the notice above (%1).</source>
        <translation>Texte coranique de Tanzil (simple-clean 1.1) : Creative Commons Attribution 3.0, copies à l’identique seulement, sous la notice ci-dessus (%1).</translation>
    </message>
    <message>
        <source>The Uthmani Hafs text of the Madina mushaf and the Tanzil text were taken from the npm package @ghoran/text 0.0.8 (MIT).</source>
        <translation>Le texte uthmani (Hafs) du mushaf de Médine et le texte de Tanzil proviennent du paquet npm @ghoran/text 0.0.8 (MIT).</translation>
    </message>
    <message>
        <source>Velmora: GNU General Public License, version 3 or any later version (GPL-3.0-or-later); the full text is in the file LICENSE.</source>
        <translation>Velmora : GNU General Public License, version 3 ou toute version ultérieure (GPL-3.0-or-later) ; le texte complet se trouve dans le fichier LICENSE.</translation>
    </message>
    <message>
        <source>Sura facts and transliterated sura names: quran-meta 6.0.17, © 2020 Quran-Center, MIT licence.</source>
        <translation>Données et noms translittérés des sourates : quran-meta 6.0.17, © 2020 Quran-Center, licence MIT.</translation>
    </message>
    <message>
        <source>Arabic sura names: quran-json 3.1.2, © Risan Bagja Pradana, CC BY-SA 4.0.</source>
        <translation>Noms arabes des sourates : quran-json 3.1.2, © Risan Bagja Pradana, CC BY-SA 4.0.</translation>
    </message>
    <message>
        <source>برنامج عرض إحصائيات حول مكونات نص القرآن الكريم</source>
        <translation>Statistiques sur les composantes du texte du Saint Coran</translation>
    </message>
    <message>
        <source>الإصدار %1</source>
        <translation>Velmora, version %1</translation>
    </message>
    <message>
        <source>المدونة المفتوحة</source>
        <translation>Corpus ouvert</translation>
    </message>
    <message>
        <source>أرقامها</source>
        <translation>Ses chiffres</translation>
    </message>
    <message>
        <source>الأرقام المنشورة</source>
        <translation>Chiffres publiés</translation>
    </message>
    <message>
        <source>لا أرقام منشورة معروفة لهذا الملف الشخصي</source>
        <translation>Aucun chiffre publié n’est connu pour ce profil.</translation>
    </message>
    <message>
        <source>نص تنزيل</source>
        <translation>Texte Tanzil</translation>
    </message>
    <message>
        <source>مصدر النص: مشروع تنزيل</source>
        <translation>Source du texte : le projet Tanzil</translation>
    </message>
    <message>
        <source>التراخيص</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>حقل النص المحسوب في Quran.cds</source>
        <translation>Champ du texte compté dans Quran.cds</translation>
    </message>
    <message>
        <source>⚠ المدونة غير متسقة: جداولها لا يوافق بعضها بعضا</source>
        <translation>⚠ Le corpus est incohérent : ses tables ne concordent pas</translation>
    </message>
    <message>
        <source>Tanzil Quran Text (Uthmani 1.0.2), © 2008-2010 Tanzil.net: Creative Commons Attribution 3.0, verbatim copies only, under its notice, shown with the uthmani profile (%1).</source>
        <translation>Texte coranique de Tanzil (Uthmani 1.0.2), © 2008-2010 Tanzil.net : Creative Commons Attribution 3.0, copies à l’identique seulement, sous sa notice, montrée avec le profil uthmani (%1).</translation>
    </message>
    <message>
        <source>Quranic Arabic Corpus (morphology 0.4), © 2011 Kais Dukes: GNU General Public License, verbatim copies only, with its notice and a link to its source (%1).</source>
        <translation>Quranic Arabic Corpus (morphologie 0.4), © 2011 Kais Dukes : licence publique générale GNU, copies à l’identique seulement, avec sa notice et un lien vers sa source (%1).</translation>
    </message>
    <message>
        <source>إشعار النص المحسوب</source>
        <translation>Notice du texte compté</translation>
    </message>
    <message>
        <source>نسبة كلمات الملف الشخصي المحللة</source>
        <translation>Part des mots du profil analysés</translation>
    </message>
    <message>
        <source>كلمات الملف الشخصي المحللة</source>
        <translation>Mots du profil analysés</translation>
    </message>
    <message>
        <source>The Uthmani text and the morphology were taken unchanged from the Text-Fabric edition q-ran/quran by Dirk Roorda and Cornelis van Lit, Creative Commons Attribution 4.0 (%1); its code, © 2019 Dirk Roorda, is under the MIT licence.</source>
        <translation>Le texte uthmani et la morphologie sont repris sans changement de l’édition Text-Fabric q-ran/quran de Dirk Roorda et Cornelis van Lit, Creative Commons Attribution 4.0 (%1) ; son code, © 2019 Dirk Roorda, est sous licence MIT.</translation>
    </message>
    <message>
        <source>صرف الكلمات</source>
        <translation>Morphologie</translation>
    </message>
    <message>
        <source>المصدر: صرف المدونة القرآنية العربية 0.4 (Quranic Arabic Corpus، © 2011 Kais Dukes، رخصة GNU العامة): كل كلمة مقطعة إلى سوابق وجذع ولواحق، لكل قطعة لمتها وجذرها وقسمها من الكلام وعددها وجنسها وشخصها وإعرابها وخصائص الفعل، بصيغة خصائص Text-Fabric من المستودع q-ran/quran (المجلد tf/0.4) الذي حولها إليها Dirk Roorda وCornelis van Lit، برخصة Creative Commons Attribution 4.0. نسخت الملفات كما هي.</source>
        <translation>Source : la morphologie du Quranic Arabic Corpus 0.4 (© 2011 Kais Dukes, licence publique générale GNU) : chaque mot découpé en segments préfixe, radical et suffixe, chacun avec son lemme, sa racine, sa partie du discours, son nombre, son genre, sa personne, son cas et les traits du verbe, sous forme des traits Text-Fabric du dépôt q-ran/quran (dossier tf/0.4), où Dirk Roorda et Cornelis van Lit l’ont convertie, sous licence Creative Commons Attribution 4.0. Les fichiers ont été copiés sans changement.</translation>
    </message>
    <message>
        <source>ما يشتقه البرنامج منها: جدول Morphology (Morphology.cds) في كل ملف شخصي، صف لكل قطعة فيه السورة والآية ورقم الكلمة في كلمات الملف الشخصي نفسه واللمة والجذر بالحرف العربي وبنقحرة المدونة وقسم الكلام والعدد وسائر الخصائص. تغيير في الصيغة لا في المحتوى. على النص العثماني uthmani كلمات المدونة هي كلمات النص؛ وعلى نصوص madina وtanzil وimla ينقل التحليل كلمة كلمة بمحاذاة الكلمات، والكلمة التي لا تحاذى لا تحليل لها.</source>
        <translation>Ce que le programme en tire : une table Morphology (Morphology.cds) dans chaque profil, une ligne par segment avec la sourate, le verset, le numéro du mot parmi les mots du profil lui-même, le lemme et la racine en écriture arabe et dans la translittération du corpus, la partie du discours, le nombre et les autres traits. C’est un changement de format, non de contenu. Sur le texte uthmani, les mots du corpus sont ceux du texte ; sur les textes madina, tanzil et imla, l’analyse est reportée mot à mot par l’alignement des mots, et un mot qui ne s’aligne pas reste sans analyse.</translation>
    </message>
    <message>
        <source>لا جدول Morphology في هذا الملف الشخصي</source>
        <translation>Ce profil n’a pas de table Morphology</translation>
    </message>
    <message>
        <source>إشعار المدونة القرآنية العربية، كما هو</source>
        <translation>La notice du Quranic Arabic Corpus, telle quelle</translation>
    </message>
    <message>
        <source>النص المحلل في المدونة</source>
        <translation>Texte annoté par le corpus</translation>
    </message>
    <message>
        <source>كلمات الملف الشخصي</source>
        <translation>Mots du profil</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1، السطر %2: العمود «%3» مكرر</source>
        <translation>%1, ligne %2 : la colonne « %3 » figure deux fois</translation>
    </message>
    <message>
        <source>%1، السطر %2: لا عمود «%3» في سطر العناوين</source>
        <translation>%1, ligne %2 : la ligne d’en-tête n’a pas de colonne « %3 »</translation>
    </message>
    <message>
        <source>%1، السطر %2: %3 خانات والعناوين %4</source>
        <translation>%1, ligne %2 : %3 cellules pour %4 colonnes</translation>
    </message>
    <message>
        <source>%1، السطر %2: خانة المعرّف أو الادعاء فارغة</source>
        <translation>%1, ligne %2 : l’identifiant ou l’affirmation est vide</translation>
    </message>
    <message>
        <source>%1، السطر %2: المعرّف «%3» مستعمل من قبل</source>
        <translation>%1, ligne %2 : l’identifiant « %3 » est déjà employé</translation>
    </message>
    <message>
        <source>%1، السطر %2: الرقم المنشور «%3» ليس عددا صحيحا</source>
        <translation>%1, ligne %2 : le chiffre publié « %3 » n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1: لا سطر عناوين في الملف</source>
        <translation>%1 : le fichier n’a pas de ligne d’en-tête</translation>
    </message>
    <message>
        <source>تعذرت قراءة فهرس الادعاءات %1: %2</source>
        <translation>Impossible de lire le catalogue des affirmations %1 : %2</translation>
    </message>
    <message>
        <source>جزء فارغ بين علامتي + في «%1»</source>
        <translation>une partie vide entre deux + dans « %1 »</translation>
    </message>
    <message>
        <source>في «%1» تأتي الخاصية (%2) بعد الجزء الأخير وحده</source>
        <translation>dans « %1 », la propriété (%2) ne vient qu’après la dernière partie</translation>
    </message>
    <message>
        <source>لم يفحص: %1</source>
        <translation>non vérifiée : %1</translation>
    </message>
    <message>
        <source>%1 في %2 (المنشور %3)</source>
        <translation>%1 sous %2 (publié : %3)</translation>
    </message>
    <message>
        <source>؛ الرقم المنشور مطابق</source>
        <translation> ; le chiffre publié est retrouvé</translation>
    </message>
    <message>
        <source>؛ لا يطابق الرقم المنشور أيا من المتغيرات الـ%1 المجربة</source>
        <translation> ; le chiffre publié n’est retrouvé sous aucune des %1 variantes essayées</translation>
    </message>
    <message>
        <source>؛ يطابق الرقم المنشور %1 فقط من المتغيرات الـ%2 المجربة: %3</source>
        <translation> ; le chiffre publié n’est retrouvé que sous %1 des %2 variantes essayées : %3</translation>
    </message>
    <message>
        <source>، و%1 غيرها</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>؛ الخاصية صحيحة</source>
        <translation> ; la propriété est vraie</translation>
    </message>
    <message>
        <source>؛ الخاصية غير صحيحة</source>
        <translation> ; la propriété est fausse</translation>
    </message>
    <message>
        <source> (تصح في %1 من المتغيرات المجربة)</source>
        <translation> (elle est vraie sous %1 des variantes essayées)</translation>
    </message>
    <message>
        <source>؛ الكمية غير موجودة (0)</source>
        <translation> ; la quantité est absente (0)</translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>الكمية نفسها في %1 سور مختلفة تسحب بالتساوي دون إرجاع</source>
        <translation>la même quantité sur %1 sourates distinctes tirées uniformément sans remise</translation>
    </message>
    <message>
        <source>هذه الكمية في كل مجموعة من %1 سور</source>
        <translation>cette quantité sur chaque ensemble de %1 sourates</translation>
    </message>
    <message>
        <source>%1 من الحروف الـ%2 في كل مجموعة من %3 سور</source>
        <translation>%1 lettre(s) parmi les %2 sur chaque ensemble de %3 sourates</translation>
    </message>
    <message>
        <source>الكمية نفسها في %1 آيات متتالية تبدأ بآية تسحب بالتساوي</source>
        <translation>la même quantité sur %1 versets consécutifs à partir d&apos;un verset tiré uniformément</translation>
    </message>
    <message>
        <source>هذه الكمية في كل سلسلة من %1 آيات متتالية</source>
        <translation>cette quantité sur chaque suite de %1 versets consécutifs</translation>
    </message>
    <message>
        <source>الكمية نفسها لـ%1 من الحروف تسحب بالتساوي من الـ%2، في النص كله</source>
        <translation>la même quantité pour %1 lettre(s) tirée(s) uniformément parmi les %2, sur tout le texte</translation>
    </message>
    <message>
        <source>كل اختيار لـ%1 من الحروف الـ%2، في النص كله</source>
        <translation>chaque choix de %1 lettre(s) parmi les %2, sur tout le texte</translation>
    </message>
    <message>
        <source>الكمية نفسها في سلسلة سور متتالية تسحب بالتساوي من %1 سلسلة</source>
        <translation>la même quantité sur une suite de sourates consécutives tirée uniformément parmi les %1 suites</translation>
    </message>
    <message>
        <source>هذه الكمية في كل سلسلة من السور المتتالية</source>
        <translation>cette quantité sur chaque suite de sourates consécutives</translation>
    </message>
    <message>
        <source>الكمية نفسها لصيغة كلمة تسحب بالتساوي من %1 صيغة هي الأقرب في عددها إلى عدد الصيغة المدعاة %2 (من %3 إلى %4 مرة)، في النص كله</source>
        <translation>la même quantité pour une forme de mot tirée uniformément parmi les %1 formes dont le nombre est le plus proche de celui de la forme revendiquée, %2 (de %3 à %4 fois), dans tout le texte</translation>
    </message>
    <message>
        <source>الكمية نفسها لصيغة كلمة تسحب بالتساوي من %1 صيغة ترد من %2 إلى %3 مرة (من نصف عدد الصيغة المدعاة %4 إلى ضعفه)، في النص كله</source>
        <translation>la même quantité pour une forme de mot tirée uniformément parmi les %1 formes présentes de %2 à %3 fois (de la moitié au double des %4 de la forme revendiquée), dans tout le texte</translation>
    </message>
    <message>
        <source>كل صيغة كلمة من هذا النطاق، في النص كله</source>
        <translation>chaque forme de mot de cette plage, dans tout le texte</translation>
    </message>
    <message>
        <source>أولي</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>غير أولي</source>
        <translation>non premier</translation>
    </message>
    <message>
        <source>الكمية نفسها لعائلة كلمة تسحب بالتساوي من %1 عائلة هي الأقرب في عددها إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله</source>
        <translation>la même quantité pour une famille de mots tirée uniformément parmi les %1 familles dont le nombre est le plus proche des %2 de l&apos;affirmation (de %3 à %4 fois), sur tout le texte</translation>
    </message>
    <message>
        <source>الكمية نفسها لعائلة كلمة تسحب بالتساوي من %1 عائلة ترد من %2 إلى %3 مرة (من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله</source>
        <translation>la même quantité pour une famille de mots tirée uniformément parmi les %1 familles qui apparaissent de %2 à %3 fois (de la moitié au double des %4 de l&apos;affirmation), sur tout le texte</translation>
    </message>
    <message>
        <source>كل عائلة كلمة من هذا النطاق، في النص كله</source>
        <translation>chaque famille de mots de cette tranche, sur tout le texte</translation>
    </message>
    <message>
        <source>الكمية نفسها لعبارة من %1 كلمات متتالية تسحب بالتساوي من %2 عبارة من %1 كلمات (داخل آية) هي الأقرب في عددها إلى عدد العبارة المدعاة %3 (من %4 إلى %5 مرة)، في النص كله</source>
        <translation>la même quantité pour une expression de %1 mots consécutifs tirée uniformément parmi les %2 expressions de %1 mots (dans un verset) dont le nombre est le plus proche du %3 revendiqué (de %4 à %5 fois), sur tout le texte</translation>
    </message>
    <message>
        <source>الكمية نفسها لعبارة من %1 كلمات متتالية تسحب بالتساوي من %2 عبارة من %1 كلمات (داخل آية) ترد من %3 إلى %4 مرة (من نصف عدد العبارة المدعاة %5 إلى ضعفه)، في النص كله</source>
        <translation>la même quantité pour une expression de %1 mots consécutifs tirée uniformément parmi les %2 expressions de %1 mots (dans un verset) qui apparaissent de %3 à %4 fois (de la moitié au double du %5 revendiqué), sur tout le texte</translation>
    </message>
    <message>
        <source>كل عبارة من %1 كلمات من هذا النطاق، في النص كله</source>
        <translation>chaque expression de %1 mots de cette tranche, sur tout le texte</translation>
    </message>
    <message>
        <source>لا يعرض النص أي كمية من هذا الشكل تسحب</source>
        <translation>le texte n&apos;offre aucune quantité de cette forme à tirer</translation>
    </message>
    <message>
        <source>لا يعرض هذا الشكل إلا كمية واحدة هي كمية الادعاء نفسها، فلا شيء تقارن به</source>
        <translation>cette forme n&apos;offre qu&apos;une seule quantité, celle de l&apos;affirmation elle-même : il n&apos;y a rien à quoi la comparer</translation>
    </message>
    <message>
        <source>لم يقيَّم تحت كل المتغيرات إلا %1 من %2 سحبة في الوقت المتاح، وهو أقل من %3 سحبة تلزم لنسبة ذات معنى</source>
        <translation>seuls %1 des %2 tirages ont pu être évalués sous chaque variante dans le temps imparti, moins que les %3 qu&apos;il faut pour qu&apos;une proportion ait un sens</translation>
    </message>
    <message>
        <source>الكمية نفسها لجذر يسحب بالتساوي من %1 جذرا هي الأقرب في عددها إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله</source>
        <translation>la même quantité pour une racine tirée uniformément parmi les %1 racines dont le compte est le plus proche du %2 de l&apos;affirmation (de %3 à %4 fois), dans tout le texte</translation>
    </message>
    <message>
        <source>الكمية نفسها لمدخل معجمي يسحب بالتساوي من %1 مدخلا هي الأقرب في عددها إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله</source>
        <translation>la même quantité pour un lemme tiré uniformément parmi les %1 lemmes dont le compte est le plus proche du %2 de l&apos;affirmation (de %3 à %4 fois), dans tout le texte</translation>
    </message>
    <message>
        <source>الكمية نفسها لجذر يسحب بالتساوي من %1 جذرا ترد من %2 إلى %3 مرة (من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله</source>
        <translation>la même quantité pour une racine tirée uniformément parmi les %1 racines qui apparaissent de %2 à %3 fois (de la moitié au double du %4 de l&apos;affirmation), dans tout le texte</translation>
    </message>
    <message>
        <source>الكمية نفسها لمدخل معجمي يسحب بالتساوي من %1 مدخلا ترد من %2 إلى %3 مرة (من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله</source>
        <translation>la même quantité pour un lemme tiré uniformément parmi les %1 lemmes qui apparaissent de %2 à %3 fois (de la moitié au double du %4 de l&apos;affirmation), dans tout le texte</translation>
    </message>
    <message>
        <source>كل جذر من هذا النطاق، في النص كله</source>
        <translation>chaque racine de cette bande, dans tout le texte</translation>
    </message>
    <message>
        <source>كل مدخل معجمي من هذا النطاق، في النص كله</source>
        <translation>chaque lemme de cette bande, dans tout le texte</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>الحرف: %1
العدد: %2
النسبة: %3 %</source>
        <translation>Lettre : %1
Nombre : %2
Part : %3 %</translation>
    </message>
    <message>
        <source>
التحديد الثاني: %1 (%2 %)</source>
        <translation>
Seconde sélection : %1 (%2 %)</translation>
    </message>
    <message>
        <source>سورة %1 %2 (%3)
%4: %5
الترتيب: %6</source>
        <translation>Sourate %1 %2 (%3)
%4 : %5
Rang : %6</translation>
    </message>
    <message>
        <source>مدنية</source>
        <translation>Médinoise</translation>
    </message>
    <message>
        <source>مكية</source>
        <translation>Mecquoise</translation>
    </message>
    <message>
        <source>التحديد الأول (%)</source>
        <translation>Première sélection (%)</translation>
    </message>
    <message>
        <source>العدد</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>التحديد الثاني (%)</source>
        <translation>Seconde sélection (%)</translation>
    </message>
    <message>
        <source>النسبة %</source>
        <translation>Part %</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found in table %2</source>
        <translation>Champ « %1 » introuvable dans la table %2</translation>
    </message>
    <message>
        <source>Table %1, record %2: sura %3 is not in table %4</source>
        <translation>Table %1, enregistrement %2 : la sourate %3 n’est pas dans la table %4</translation>
    </message>
    <message>
        <source>Table %1, record %2: &apos;%3&apos; in field HARF is not one of the 28 letters</source>
        <translation>Table %1, enregistrement %2 : « %3 » dans le champ HARF n’est pas l’une des 28 lettres</translation>
    </message>
    <message>
        <source>Could not write the picture file %1: %2</source>
        <translation>Impossible d’écrire le fichier image %1 : %2</translation>
    </message>
    <message>
        <source>Could not write the picture file %1</source>
        <translation>Impossible d’écrire le fichier image %1</translation>
    </message>
    <message>
        <source>Picture size %1 × %2 is out of range: each side must be from %3 to %4 pixels</source>
        <translation>La taille d’image %1 × %2 est hors limites : chaque côté doit mesurer de %3 à %4 pixels</translation>
    </message>
    <message>
        <source>النسبة</source>
        <translation>Part</translation>
    </message>
</context>
<context>
    <name>ClaimReport</name>
    <message>
        <source>تقرير فحص ادعاء</source>
        <translation>Rapport de vérification d&apos;une affirmation</translation>
    </message>
</context>
<context>
    <name>Claims</name>
    <message>
        <source>لم تحمّل أي مدونة</source>
        <translation>Aucun corpus n&apos;est chargé</translation>
    </message>
    <message>
        <source>رقم السورة %1 خارج المدى 1–114</source>
        <translation>Le numéro de sourate %1 est hors de 1–114</translation>
    </message>
    <message>
        <source>لا تفتتح أي سورة بالحروف %1</source>
        <translation>Aucune sourate ne s&apos;ouvre par les lettres %1</translation>
    </message>
    <message>
        <source>لا توجد الآية %1:%2 في النص</source>
        <translation>Le texte n&apos;a pas de verset %1:%2</translation>
    </message>
    <message>
        <source>نهاية المدى %1:%2 قبل بدايته</source>
        <translation>La plage finit en %1:%2, avant son début</translation>
    </message>
    <message>
        <source>الكلمة %1</source>
        <translation>le mot %1</translation>
    </message>
    <message>
        <source>الحروف %1</source>
        <translation>les lettres %1</translation>
    </message>
    <message>
        <source>عدد الحروف %1</source>
        <translation>nombre des lettres %1</translation>
    </message>
    <message>
        <source>عدد %1</source>
        <translation>occurrences de %1</translation>
    </message>
    <message>
        <source>عدد الحروف كلها</source>
        <translation>nombre de lettres</translation>
    </message>
    <message>
        <source>عدد الكلمات</source>
        <translation>nombre de mots</translation>
    </message>
    <message>
        <source>عدد الآيات</source>
        <translation>nombre de versets</translation>
    </message>
    <message>
        <source>مجموع أرقام الآيات التي فيها %1</source>
        <translation>somme des numéros des versets où figure %1</translation>
    </message>
    <message>
        <source>مجموع أرقام السور التي فيها %1</source>
        <translation>somme des numéros des sourates où figure %1</translation>
    </message>
    <message>
        <source>مجموع الجمل لكل الحروف</source>
        <translation>somme abjad de toutes les lettres</translation>
    </message>
    <message>
        <source>مجموع الجمل للحروف %1</source>
        <translation>somme abjad des lettres %1</translation>
    </message>
    <message>
        <source>النص كله</source>
        <translation>tout le texte</translation>
    </message>
    <message>
        <source>السور %1</source>
        <translation>les sourates %1</translation>
    </message>
    <message>
        <source>السور المفتتحة بـ%1</source>
        <translation>les sourates qui s&apos;ouvrent par %1</translation>
    </message>
    <message>
        <source>يقبل القسمة على %1</source>
        <translation>est divisible par %1</translation>
    </message>
    <message>
        <source>يساوي %1</source>
        <translation>vaut %1</translation>
    </message>
    <message>
        <source>عدد أولي</source>
        <translation>est premier</translation>
    </message>
    <message>
        <source>%1 في %2 %3</source>
        <translation>%1 dans %2 %3</translation>
    </message>
    <message>
        <source>الكلمات %1</source>
        <translation>les mots %1</translation>
    </message>
    <message>
        <source>عائلة الكلمة %1</source>
        <translation>la famille du mot %1</translation>
    </message>
    <message>
        <source>العبارة «%1»</source>
        <translation>l’expression « %1 »</translation>
    </message>
    <message>
        <source>%1 (مع توحيد الرسم)</source>
        <translation>%1 (graphie unifiée)</translation>
    </message>
    <message>
        <source>عدد السور</source>
        <translation>nombre de sourates</translation>
    </message>
    <message>
        <source>عدد البسملات غير المرقمة</source>
        <translation>nombre de basmalas non numérotées</translation>
    </message>
    <message>
        <source>الآيات %1</source>
        <translation>versets %1</translation>
    </message>
    <message>
        <source>%1 عدا الآيات %2</source>
        <translation>%1 sauf les versets %2</translation>
    </message>
    <message>
        <source>لا توجد السورة %1 في النص</source>
        <translation>Le texte n’a pas de sourate %1</translation>
    </message>
    <message>
        <source>لا توجد الآية %1:%2 في النص: عدد آيات السورة %1 فيه %3</source>
        <translation>Le texte n’a pas de verset %1:%2 : la sourate %1 y a %3 versets</translation>
    </message>
    <message>
        <source>لم تذكر أي آية</source>
        <translation>Aucun verset n’a été donné</translation>
    </message>
    <message>
        <source>الحرف «%1» لا يعدّ في %2</source>
        <translation>La lettre « %1 » n’est pas comptée selon %2</translation>
    </message>
    <message>
        <source>الحرف «%1» لا يعدّ في %2 (%3)؛ يعدّ حرفا مستقلا مع %4</source>
        <translation>La lettre « %1 » n’est pas comptée selon %2 (%3) ; %4 la compte comme une lettre à part</translation>
    </message>
    <message>
        <source>الحرف «%1» يعدّ «%2» في %3 (%4)؛ يعدّ حرفا مستقلا مع %5</source>
        <translation>La lettre « %1 » est comptée comme « %2 » selon %3 (%4) ; %5 la compte comme une lettre à part</translation>
    </message>
    <message>
        <source>«%1» (%2) ليس حرفا مما يعدّ في النص</source>
        <translation>« %1 » (%2) n’est pas une lettre que le texte compte</translation>
    </message>
    <message>
        <source>التطويل</source>
        <translation>le tatweel</translation>
    </message>
    <message>
        <source>%1 قُرئ %2</source>
        <translation>%1 lu comme %2</translation>
    </message>
    <message>
        <source>لم يذكر أي حرف</source>
        <translation>Aucune lettre n’a été donnée</translation>
    </message>
    <message>
        <source>«%1» ليست كلمة واحدة</source>
        <translation>« %1 » n’est pas un seul mot</translation>
    </message>
    <message>
        <source>لم تذكر أي كلمة</source>
        <translation>Aucun mot n’a été donné</translation>
    </message>
    <message>
        <source>صحيح</source>
        <translation>vraie</translation>
    </message>
    <message>
        <source>غير صحيح</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>غير موجود</source>
        <translation>absente</translation>
    </message>
    <message>
        <source>الكمية غير موجودة (0) حسب %1 وحسب كل متغير جُرّب (%2 متغيرا).</source>
        <translation>La quantité est absente (0) selon %1 et selon chaque variante essayée (%2 variantes).</translation>
    </message>
    <message>
        <source>الكمية غير موجودة (0) حسب %1، ويصح الادعاء إذا غُيّرت إحدى هذه: %2.</source>
        <translation>La quantité est absente (0) selon %1 ; l’affirmation est vraie dès que l’une de ces règles change : %2.</translation>
    </message>
    <message>
        <source>الادعاء صحيح حسب %1 وحسب كل متغير جُرّب (%2 متغيرا).</source>
        <translation>L’affirmation est vraie selon %1 et selon chaque variante essayée (%2 variantes).</translation>
    </message>
    <message>
        <source>الادعاء غير صحيح حسب %1 وحسب كل متغير جُرّب (%2 متغيرا).</source>
        <translation>L’affirmation est fausse selon %1 et selon chaque variante essayée (%2 variantes).</translation>
    </message>
    <message>
        <source>الادعاء صحيح حسب %1 ما دامت لا تتغير أي من هذه: %2 (لا يصح في %3 من %4 متغيرا).</source>
        <translation>L’affirmation est vraie selon %1 tant qu’aucune de ces règles ne change : %2 (elle est fausse selon %3 des %4 variantes).</translation>
    </message>
    <message>
        <source>الادعاء غير صحيح حسب %1، ويصح إذا غُيّرت إحدى هذه: %2 (يصح في %3 من %4 متغيرا).</source>
        <translation>L’affirmation est fausse selon %1 ; elle est vraie dès que l’une de ces règles change : %2 (vraie selon %3 des %4 variantes).</translation>
    </message>
    <message>
        <source>؛ </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>بالمفرد</source>
        <translation>au singulier</translation>
    </message>
    <message>
        <source>بالمثنى</source>
        <translation>au duel</translation>
    </message>
    <message>
        <source>بالجمع</source>
        <translation>au pluriel</translation>
    </message>
    <message>
        <source>دون سابقة أو لاحقة غير أداة التعريف</source>
        <translation>sans préfixe ni suffixe autre que l&apos;article</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>كلمات المدخل المعجمي %1%2</source>
        <translation>les mots du lemme %1%2</translation>
    </message>
    <message>
        <source>كلمات الجذر %1%2</source>
        <translation>les mots de la racine %1%2</translation>
    </message>
    <message>
        <source>الجذر %1 ليس في جدول الصرف للنص %2</source>
        <translation>la racine %1 n&apos;est pas dans la table morphologique du texte %2</translation>
    </message>
    <message>
        <source>المدخل المعجمي %1 ليس في جدول الصرف للنص %2</source>
        <translation>le lemme %1 n&apos;est pas dans la table morphologique du texte %2</translation>
    </message>
    <message>
        <source>%1؛ الأقرب إليه: %2</source>
        <translation>%1 ; les plus proches : %2</translation>
    </message>
    <message>
        <source>، </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ليس في جدول الصرف الحقل %1</source>
        <translation>la table morphologique n&apos;a pas de champ %1</translation>
    </message>
    <message>
        <source>جدول الصرف: الصف %1 (%2:%3) خارج ترتيب النص</source>
        <translation>table morphologique : la ligne %1 (%2:%3) n&apos;est pas dans l&apos;ordre du texte</translation>
    </message>
    <message>
        <source>النص %1 ليس له جدول صرف (Morphology.cds): لا تُعد فيه كلمات مدخل معجمي ولا جذر</source>
        <translation>le texte %1 n&apos;a pas de table morphologique (Morphology.cds) : on n&apos;y peut compter ni lemme ni racine</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>عرض إحصائيات حول مكونات نص القرآن الكريم</source>
        <translation>Statistiques sur les composantes du texte du Coran</translation>
    </message>
    <message>
        <source>لغة الواجهة: ar أو en أو fr.</source>
        <translation>Langue de l’interface : ar, en ou fr.</translation>
    </message>
    <message>
        <source>يفتح ملفات الجداول في المجلد DIR بدل Data/Dat.</source>
        <translation>Ouvre les fichiers de tables du dossier DIR au lieu de Data/Dat.</translation>
    </message>
    <message>
        <source>يبدأ البرنامج ثم يخرج، برمز الخروج 1 إذا ظهرت رسالة خطأ.</source>
        <translation>Démarre puis quitte ; le code de sortie vaut 1 si une boîte d’erreur s’est affichée.</translation>
    </message>
    <message>
        <source>معامل غير متوقع: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <source>لغة غير معروفة: %1 (المتاح: ar و en و fr)</source>
        <translation>Langue inconnue : %1 (disponibles : ar, en, fr)</translation>
    </message>
</context>
<context>
    <name>CorpusCheck</name>
    <message>
        <source>%1: لا يوجد فيه حقل «%2» من نوع عدد صحيح</source>
        <translation>%1 : aucun champ entier « %2 »</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر السورة %3، وهي خارج 1–114</source>
        <translation>%1 : la ligne %2 indique la sourate %3, hors de 1–114</translation>
    </message>
    <message>
        <source>%1: الصف %2 من السورة %3، و%4 ليس فيه هذه السورة</source>
        <translation>%1 : la ligne %2 appartient à la sourate %3, que %4 n’a pas</translation>
    </message>
    <message>
        <source>%1: جدول about فيه %2 = «%3»، و%4 فيه «%5»</source>
        <translation>%1 : sa table about donne %2 = « %3 », %4 donne « %5 »</translation>
    </message>
    <message>
        <source>%1: جدول about يذكر الملف الشخصي «%2»، لكن counted_text_sha256 يخالف %3</source>
        <translation>%1 : sa table about nomme le profil « %2 », mais counted_text_sha256 diffère de %3</translation>
    </message>
    <message>
        <source>%1: السورة %2 مكررة (الصفان %3 و%4)</source>
        <translation>%1 : la sourate %2 apparaît deux fois (lignes %3 et %4)</translation>
    </message>
    <message>
        <source>%1: السورة %2 غير موجودة مع أن السورة %3 موجودة</source>
        <translation>%1 : la sourate %2 manque, alors que la sourate %3 est présente</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر الآية %3:%4، وترقيم الآيات يبدأ من 1</source>
        <translation>%1 : la ligne %2 indique le verset %3:%4 ; les versets sont numérotés à partir de 1</translation>
    </message>
    <message>
        <source>%1: الآية %2:%3 مكررة (الصفان %4 و%5)</source>
        <translation>%1 : le verset %2:%3 apparaît deux fois (lignes %4 et %5)</translation>
    </message>
    <message>
        <source>%1: الصف %2 رقم سطره %3 بدل %2</source>
        <translation>%1 : la ligne %2 porte le numéro de ligne %3 au lieu de %2</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من الآيات %3، و%4 يذكر %5</source>
        <translation>%1 : la sourate %2 a %3 versets, %4 en indique %5</translation>
    </message>
    <message>
        <source>%1: السورة %2 ليس فيها الآية %3، وعدد آياتها %4</source>
        <translation>%1 : la sourate %2 n’a pas de verset %3, alors qu’elle a %4 versets</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من الحروف %3، و%4 يذكر %5</source>
        <translation>%1 : la sourate %2 a %3 lettres, %4 en indique %5</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من الكلمات %3، و%4 يذكر %5</source>
        <translation>%1 : la sourate %2 a %3 mots, %4 en indique %5</translation>
    </message>
    <message>
        <source>%1: لا يوجد فيه حقل «%2»</source>
        <translation>%1 : aucun champ « %2 »</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر «%3»، وليس من الحروف الثمانية والعشرين</source>
        <translation>%1 : la ligne %2 indique « %3 », qui n’est pas l’une des 28 lettres</translation>
    </message>
    <message>
        <source>%1: في السورة %2 الحرف «%3» مرتين (الصفان %4 و%5)</source>
        <translation>%1 : la sourate %2 a la lettre « %3 » deux fois (lignes %4 et %5)</translation>
    </message>
    <message>
        <source>%1: ليس للسورة %2 صف للحرف «%3»</source>
        <translation>%1 : la sourate %2 n’a pas de ligne pour la lettre « %3 »</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من الحرف «%3» %4، و%5 يذكر %6</source>
        <translation>%1 : la sourate %2 compte %4 fois la lettre « %3 », %5 en indique %6</translation>
    </message>
    <message>
        <source>%1: ليس فيه صف للسورة %2</source>
        <translation>%1 : aucune ligne pour la sourate %2</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر السطر %3، و%4 فيه %5 آية</source>
        <translation>%1 : la ligne %2 indique la ligne de verset %3, %4 a %5 versets</translation>
    </message>
    <message>
        <source>%1: الصف %2 يذكر الآية %3:%4 في السطر %5، و%6 فيه الآية %7:%8</source>
        <translation>%1 : la ligne %2 indique le verset %3:%4 à la ligne %5, %6 y a le verset %7:%8</translation>
    </message>
    <message>
        <source>%1: الصف %2 رقم حرفه %3، وهو خارج 1–28</source>
        <translation>%1 : la ligne %2 a le numéro de lettre %3, hors de 1–28</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من صفوف الحروف %3، و%4 يذكر %5 حرفا</source>
        <translation>%1 : la sourate %2 a %3 lignes de lettres, %4 indique %5 lettres</translation>
    </message>
    <message>
        <source>%1: في السورة %2 من صفوف الحرف «%3» %4، و%5 يذكر %6</source>
        <translation>%1 : la sourate %2 a %4 lignes de la lettre « %3 », %5 en indique %6</translation>
    </message>
    <message>
        <source>%1: في الآية %2:%3 من صفوف الحروف %4، و%5 يذكر %6 حرفا</source>
        <translation>%1 : le verset %2:%3 a %4 lignes de lettres, %5 indique %6 lettres</translation>
    </message>
    <message>
        <source>%1: في الآية %2:%3 من صفوف الكلمات %4، و%5 يذكر %6 كلمة</source>
        <translation>%1 : le verset %2:%3 a %4 lignes de mots, %5 indique %6 mots</translation>
    </message>
    <message>
        <source>المدونة في &quot;%1&quot; غير متسقة، فأرقامها غير موثوقة: %2</source>
        <translation>Le corpus de « %1 » est incohérent, ses chiffres ne sont donc pas fiables : %2</translation>
    </message>
</context>
<context>
    <name>CorpusProvenance</name>
    <message>
        <source>عدد السور</source>
        <comment>suras</comment>
        <translation>Sourates</translation>
    </message>
    <message>
        <source>عدد الآيات</source>
        <comment>verses</comment>
        <translation>Versets</translation>
    </message>
    <message>
        <source>عدد الكلمات</source>
        <comment>words (77,797 for Tanzil 1.0.2; 1.1 respaced three verses)</comment>
        <translation>Mots (77 797 pour Tanzil 1.0.2 ; la 1.1 a changé les espaces de trois versets)</translation>
    </message>
    <message>
        <source>عدد الحروف كما كتبت</source>
        <comment>letters as written</comment>
        <translation>Lettres telles qu’écrites</translation>
    </message>
    <message>
        <source>حروف البسملة (1:1)</source>
        <comment>letters of 1:1</comment>
        <translation>Lettres de la basmala (1:1)</translation>
    </message>
    <message>
        <source>ق في سورة الشورى (42)</source>
        <comment>qaf in sura 42</comment>
        <translation>Qaf dans la sourate Ach-Choura (42)</translation>
    </message>
    <message>
        <source>ق في سورة ق (50)</source>
        <comment>qaf in sura 50</comment>
        <translation>Qaf dans la sourate Qaf (50)</translation>
    </message>
    <message>
        <source>ص في السور 7 و19 و38</source>
        <comment>sad in suras 7, 19 and 38</comment>
        <translation>Sad dans les sourates 7, 19 et 38</translation>
    </message>
    <message>
        <source>عدد الكلمات</source>
        <comment>words</comment>
        <translation>Mots</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The table %1 is not open: there is nothing to export</source>
        <translation>La table %1 n’est pas ouverte : il n’y a rien à exporter</translation>
    </message>
    <message>
        <source>Data transfer error: %1</source>
        <translation>Erreur de transfert des données : %1</translation>
    </message>
    <message>
        <source>No table is shown: there is nothing to export</source>
        <translation>Aucune table n’est affichée : il n’y a rien à exporter</translation>
    </message>
    <message>
        <source>تم التصدير بنجاح</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>تم إلغاء التصدير: لم يكتب أي ملف</source>
        <translation>Exportation annulée : aucun fichier n’a été écrit</translation>
    </message>
    <message>
        <source>Excel may not be installed</source>
        <translation>Excel n’est peut-être pas installé</translation>
    </message>
</context>
<context>
    <name>ExportFolder</name>
    <message>
        <source>لا يمكن التصدير: لا يمكن الكتابة في المجلد &quot;%1&quot; (%2)، ولا إنشاء المجلد &quot;%3&quot; (%4)</source>
        <translation>Impossible d&apos;exporter : le dossier « %1 » n&apos;est pas accessible en écriture (%2), et le dossier « %3 » ne peut pas être créé (%4)</translation>
    </message>
</context>
<context>
    <name>FieldDescriptions</name>
    <message>
        <source>رقم الصف في جدوله</source>
        <translation>Numéro de la ligne dans sa table</translation>
    </message>
    <message>
        <source>رقم الآية في كامل النص، من 1 إلى 6236</source>
        <translation>Numéro du verset dans tout le texte, de 1 à 6236</translation>
    </message>
    <message>
        <source>رقم السورة</source>
        <translation>Numéro de la sourate</translation>
    </message>
    <message>
        <source>رقم الآية في سورتها</source>
        <translation>Numéro du verset dans sa sourate</translation>
    </message>
    <message>
        <source>عدد كلمات الآية كما كتبت في النص المحسوب</source>
        <translation>Mots du verset, dans le texte compté tel qu’écrit</translation>
    </message>
    <message>
        <source>عدد الحروف: حروف الآية كما كتبت، أو حروف الكلمة</source>
        <translation>Nombre de lettres : du verset tel qu’écrit, ou du mot</translation>
    </message>
    <message>
        <source>عدد كلمات الآية بعد ردها إلى الحروف الثمانية والعشرين</source>
        <translation>Mots du verset sous la forme des 28 lettres</translation>
    </message>
    <message>
        <source>عدد حروف الآية بعد ردها إلى الحروف الثمانية والعشرين</source>
        <translation>Lettres du verset sous la forme des 28 lettres</translation>
    </message>
    <message>
        <source>نص الآية من نص تنزيل (simple-clean) كما هو</source>
        <translation>Le verset dans le texte simple-clean de Tanzil, tel quel</translation>
    </message>
    <message>
        <source>نص الآية من مصحف المدينة (حفص) كما هو</source>
        <translation>Le verset dans le texte du mushaf de Médine (Hafs), tel quel</translation>
    </message>
    <message>
        <source>ترتيب الحرف بين الحروف الثمانية والعشرين (1 إلى 28)</source>
        <translation>Rang de la lettre parmi les 28 lettres, de 1 à 28</translation>
    </message>
    <message>
        <source>رقم الكلمة في كامل النص</source>
        <translation>Numéro du mot dans tout le texte</translation>
    </message>
    <message>
        <source>الحرف</source>
        <translation>La lettre</translation>
    </message>
    <message>
        <source>رمز الحرف في يونيكود</source>
        <translation>Point de code Unicode de la lettre</translation>
    </message>
    <message>
        <source>موضع الحرف في كامل النص</source>
        <translation>Position de la lettre dans tout le texte</translation>
    </message>
    <message>
        <source>موضع الحرف في سورته</source>
        <translation>Position de la lettre dans sa sourate</translation>
    </message>
    <message>
        <source>موضع الحرف في آيته</source>
        <translation>Position de la lettre dans son verset</translation>
    </message>
    <message>
        <source>موضع الحرف في كلمته</source>
        <translation>Position de la lettre dans son mot</translation>
    </message>
    <message>
        <source>القيمة العددية للحرف بحساب الجمل (الترتيب المشرقي)</source>
        <translation>Valeur numérique abjad de la lettre (ordre oriental)</translation>
    </message>
    <message>
        <source>موضع كلمة الحرف في آيتها</source>
        <translation>Position du mot de la lettre dans son verset</translation>
    </message>
    <message>
        <source>1 إن كان الحرف من الحروف النورانية الأربعة عشر التي تفتتح بها السور، وإلا 0</source>
        <translation>1 si la lettre est l’une des quatorze lettres qui ouvrent des sourates, sinon 0</translation>
    </message>
    <message>
        <source>اسم السورة</source>
        <translation>Nom de la sourate</translation>
    </message>
    <message>
        <source>أول صفحة للسورة في مصحف المدينة (604 صفحات)</source>
        <translation>Première page de la sourate dans le mushaf de Médine (604 pages)</translation>
    </message>
    <message>
        <source>مكان النزول: ك مكية، د مدنية</source>
        <translation>Lieu de la révélation : ك mecquoise, د médinoise</translation>
    </message>
    <message>
        <source>ترتيب السورة في النزول</source>
        <translation>Rang de la sourate dans l’ordre de la révélation</translation>
    </message>
    <message>
        <source>ترتيب السورة في المصحف</source>
        <translation>Rang de la sourate dans l’ordre du mushaf</translation>
    </message>
    <message>
        <source>عدد آيات السورة</source>
        <translation>Versets de la sourate</translation>
    </message>
    <message>
        <source>عدد كلمات السورة بالحروف الثمانية والعشرين</source>
        <translation>Mots de la sourate, sous la forme des 28 lettres</translation>
    </message>
    <message>
        <source>عدد حروف السورة بالحروف الثمانية والعشرين</source>
        <translation>Lettres de la sourate, sous la forme des 28 lettres</translation>
    </message>
    <message>
        <source>عدد مرات ورود الحرف في السورة</source>
        <translation>Occurrences de la lettre dans la sourate</translation>
    </message>
    <message>
        <source>الكلمة بالحروف الثمانية والعشرين</source>
        <translation>Le mot, sous la forme des 28 lettres</translation>
    </message>
    <message>
        <source>عدد مرات ورود الكلمة</source>
        <translation>Occurrences du mot</translation>
    </message>
    <message>
        <source>اسم السورة (أول عشرة أحرف)</source>
        <translation>Nom de la sourate, ses dix premiers caractères</translation>
    </message>
    <message>
        <source>عدد حروف السورة</source>
        <translation>Lettres de la sourate</translation>
    </message>
    <message>
        <source>عدد كلمات السورة</source>
        <translation>Mots de la sourate</translation>
    </message>
    <message>
        <source>عدد مرات ورود الحرف %1 في السورة</source>
        <translation>Occurrences de la lettre %1 dans la sourate</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>No space left on the device</source>
        <translation>Plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Le dossier n’existe pas</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>The device is read-only</source>
        <translation>Le périphérique est en lecture seule</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>Un dossier porte ce nom</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Le nom du fichier est trop long</translation>
    </message>
    <message>
        <source>The file is larger than the device or this program may write</source>
        <translation>Le fichier dépasse la taille que le périphérique ou ce programme peut écrire</translation>
    </message>
    <message>
        <source>The device reported an input/output error</source>
        <translation>Le périphérique a signalé une erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>The path is a loop of symbolic links</source>
        <translation>Le chemin est une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The system gave no reason</source>
        <translation>Le système n’a donné aucune raison</translation>
    </message>
</context>
<context>
    <name>FilterExpression</name>
    <message>
        <source>the text opened here has no closing %1</source>
        <translation>le texte ouvert ici n’a pas de %1 fermant</translation>
    </message>
    <message>
        <source>the field name opened by &apos;[&apos; has no closing &apos;]&apos;</source>
        <translation>le nom de champ ouvert par &apos;[&apos; n’a pas de &apos;]&apos; fermant</translation>
    </message>
    <message>
        <source>expected a field name between &apos;[&apos; and &apos;]&apos;</source>
        <translation>un nom de champ était attendu entre &apos;[&apos; et &apos;]&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; n’est pas un nombre</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>caractère inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the end of the expression</source>
        <translation>la fin de l’expression</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>le texte %1</translation>
    </message>
    <message>
        <source>expected a condition, found the end of the expression</source>
        <translation>une condition était attendue, trouvé la fin de l’expression</translation>
    </message>
    <message>
        <source>&apos;and&apos;, &apos;or&apos; or the end of the expression</source>
        <translation>&apos;and&apos;, &apos;or&apos; ou la fin de l’expression</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>attendu : %1 ; trouvé : %2</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>un nom de champ</translation>
    </message>
    <message>
        <source>a number or a quoted text</source>
        <translation>un nombre ou un texte entre guillemets</translation>
    </message>
    <message>
        <source>the number %1%2 is outside 32 bits</source>
        <translation>le nombre %1%2 dépasse 32 bits</translation>
    </message>
    <message>
        <source>Filter expression, position %1: %2</source>
        <translation>Expression de filtre, position %1 : %2</translation>
    </message>
    <message>
        <source>integers</source>
        <translation>des entiers</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a text field; the field %2 holds %3</source>
        <translation>&apos;%1&apos; demande un champ de texte ; le champ %2 contient %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; compares numbers; the field %2 holds %3</source>
        <translation>&apos;%1&apos; compare des nombres ; le champ %2 contient %3</translation>
    </message>
    <message>
        <source>the field %1 holds integers; %2 is not a number</source>
        <translation>le champ %1 contient des entiers ; %2 n’est pas un nombre</translation>
    </message>
    <message>
        <source>the regular expression %1 is not valid: %2 at offset %3</source>
        <translation>l’expression régulière %1 n’est pas valide : %2 à la position %3</translation>
    </message>
    <message>
        <source>an operator (%1) after the field %2</source>
        <translation>un opérateur (%1) après le champ %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after &apos;%2&apos;</source>
        <translation>&apos;%1&apos; après &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the first value of &apos;%2&apos;</source>
        <translation>&apos;%1&apos; après la première valeur de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; or &apos;%2&apos; in the list of &apos;%3&apos;</source>
        <translation>&apos;%1&apos; ou &apos;%2&apos; dans la liste de &apos;%3&apos;</translation>
    </message>
    <message>
        <source>nested too deeply: more than %1 levels at position %2</source>
        <translation>imbrication trop profonde : plus de %1 niveaux à la position %2</translation>
    </message>
    <message>
        <source>the regular expression %1 cannot be decided on record %2 (field %3): the regular-expression engine reached its match limit. Write it with fewer nested repetitions</source>
        <translation>l’expression régulière %1 ne peut pas être décidée pour l’enregistrement %2 (champ %3) : le moteur d’expressions régulières a atteint sa limite de correspondance. Écrivez-la avec moins de répétitions imbriquées</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs an integer field; the field %2 holds %3</source>
        <translation>&apos;%1&apos; demande un champ d’entiers ; le champ %2 contient %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a whole number above 0, not %2</source>
        <translation>&apos;%1&apos; demande un nombre entier supérieur à 0, pas %2</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>جدول الآيات، ونص الآية المختارة في الإطار أسفل الجدول</source>
        <translation>Les versets, avec le texte du verset courant dans le cadre sous la grille</translation>
    </message>
    <message>
        <source>كل حرف من حروف النص في صف، مع مواضعه وقيمه</source>
        <translation>Chaque lettre du texte sur une ligne, avec ses positions et ses valeurs</translation>
    </message>
    <message>
        <source>السور: أسماؤها وترتيبها ومكان نزولها وأعداد آياتها وكلماتها وحروفها</source>
        <translation>Les sourates : leurs noms, leurs rangs, leur lieu de révélation et leurs nombres de versets, de mots et de lettres</translation>
    </message>
    <message>
        <source>لكل سورة صف فيه عدد كل حرف من الحروف الثمانية والعشرين</source>
        <translation>Une ligne par sourate avec le nombre de chacune des 28 lettres</translation>
    </message>
    <message>
        <source>كل كلمات النص بترتيبها</source>
        <translation>Tous les mots du texte, dans l’ordre du texte</translation>
    </message>
    <message>
        <source>الكلمات دون تكرار مع عدد مرات ورود كل منها</source>
        <translation>Les mots distincts, avec le nombre d’occurrences de chacun</translation>
    </message>
    <message>
        <source>لكل سورة وحرف صف فيه عدد مرات وروده</source>
        <translation>Une ligne par sourate et par lettre, avec son nombre d’occurrences</translation>
    </message>
    <message>
        <source>نافذة تحليل أعداد الحروف: الأعداد الأولية والأعداد المتابعة والمجاميع</source>
        <translation>La fenêtre d’analyse des nombres de lettres : nombres premiers, nombres suivis et sommes</translation>
    </message>
    <message>
        <source>نافذة تعرض حروف النص تسعة عشر حرفا في السطر</source>
        <translation>Une fenêtre qui dispose les lettres du texte par dix-neuf sur chaque ligne</translation>
    </message>
    <message>
        <source>يعرض البرنامج جداول محسوبة مسبقا من نص القرآن الكريم. اختر عرضا من القائمة على اليسار، وانقر على عنوان عمود لترتيب الجدول به، ثم صدّره إن شئت. ملف ← فتح يفتح مجلدا آخر من ملفات الجداول (ملفا شخصيا آخر).</source>
        <translation>Le programme présente des tables calculées à l’avance à partir du texte du Saint Coran. Choisissez une vue dans la liste, cliquez sur le titre d’une colonne pour trier la table selon elle, puis exportez-la si vous le souhaitez. Fichier › Ouvrir ouvre un autre dossier de fichiers de tables (un autre profil).</translation>
    </message>
    <message>
        <source>إعانة البرنامج</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>العروض</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>الحقول</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>الجدول الأفقي لحروف السور</source>
        <translation>Table des lettres par sourate</translation>
    </message>
    <message>
        <source>كم مرة ترد الحروف المكتوبة في خانة الحروف في النطاق، مجموعة (سطر الأوامر: --letters)</source>
        <translation>combien de fois les lettres écrites dans la case des lettres figurent dans la portée, additionnées (ligne de commande : --letters)</translation>
    </message>
    <message>
        <source>كم مرة ترد صيغة الكلمة كما تكتب؛ عدة صيغ تفصلها فواصل تجمع أعدادها؛ مع توحيد الرسم تقارن الكلمات بعد توحيد رسمها كما في مرشح الجدول (--word، --fold)</source>
        <translation>combien de fois la forme du mot figure telle qu’écrite ; plusieurs formes séparées par des virgules additionnent leurs nombres ; avec normalisation, les mots sont comparés après la normalisation arabe du filtre des tables (--word, --fold)</translation>
    </message>
    <message>
        <source>الكلمة وحدها ومع ما يتصل بها من سوابق: أ، ثم و أو ف، ثم ب أو ك أو ل أو ت؛ والجواب يذكر كل صيغة عدت وعددها (--word-family)</source>
        <translation>le mot seul et avec les particules qui s’y attachent : أ, puis و ou ف, puis ب, ك, ل ou ت ; la réponse nomme chaque forme comptée avec son nombre (--word-family)</translation>
    </message>
    <message>
        <source>كم مرة ترد الكلمات متتابعة في آية واحدة (--phrase)</source>
        <translation>combien de fois les mots se suivent dans un même verset (--phrase)</translation>
    </message>
    <message>
        <source>كل الحروف المعدودة في النطاق (--total letters)</source>
        <translation>toutes les lettres comptées de la portée (--total letters)</translation>
    </message>
    <message>
        <source>كلمات النطاق (--total words)</source>
        <translation>les mots de la portée (--total words)</translation>
    </message>
    <message>
        <source>آيات النطاق (--total verses)</source>
        <translation>les versets de la portée (--total verses)</translation>
    </message>
    <message>
        <source>السور التي يبلغها النطاق (--total suras)</source>
        <translation>les sourates qu’atteint la portée (--total suras)</translation>
    </message>
    <message>
        <source>البسملات غير المرقمة في أول السور التي يعدها المتغير (--total basmalas)</source>
        <translation>les basmalas non numérotées en tête des sourates que la variante compte (--total basmalas)</translation>
    </message>
    <message>
        <source>مجموع أرقام الآيات التي ترد فيها الحروف أو الكلمة (--sum-verse-numbers)</source>
        <translation>la somme des numéros des versets où figurent les lettres ou le mot (--sum-verse-numbers)</translation>
    </message>
    <message>
        <source>مجموع أرقام السور التي ترد فيها الحروف أو الكلمة، كل سورة مرة (--sum-sura-numbers)</source>
        <translation>la somme des numéros des sourates où figurent les lettres ou le mot, chaque sourate une fois (--sum-sura-numbers)</translation>
    </message>
    <message>
        <source>مجموع القيم العددية (حساب الجمل) للحروف المسماة، أو لكل الحروف إن لم يسم حرف؛ القيم في جدول الجمل أدناه (--abjad)</source>
        <translation>la somme des valeurs abjad des lettres nommées, ou de toutes les lettres si aucune n’est nommée ; les valeurs sont dans la table abjad ci-dessous (--abjad)</translation>
    </message>
    <message>
        <source>كل آيات النص (إن لم يعط نطاق)</source>
        <translation>tous les versets du texte (sans portée donnée)</translation>
    </message>
    <message>
        <source>السور المسماة: 42,50 أو مدى 1-10 (--suras)</source>
        <translation>les sourates nommées : 42,50 ou un intervalle 1-10 (--suras)</translation>
    </message>
    <message>
        <source>السور التي تفتتح بالحروف المسماة؛ الحرف الواحد يأخذ كل سورة في فواتحها هذا الحرف (ص: 7 و19 و38) (--initials)</source>
        <translation>les sourates qui s’ouvrent par les lettres nommées ; une seule lettre prend chaque sourate dont les lettres initiales la contiennent (ص : 7, 19 et 38) (--initials)</translation>
    </message>
    <message>
        <source>مدى آيات أو عدة أمداء تفصلها فواصل: 2:1-2:20,10:1-114:6 (--verses)</source>
        <translation>un intervalle de versets, ou plusieurs séparés par des virgules : 2:1-2:20,10:1-114:6 (--verses)</translation>
    </message>
    <message>
        <source>آيات تترك من أي نطاق: 9:128-129 (--except)</source>
        <translation>versets retirés de toute portée : 9:128-129 (--except)</translation>
    </message>
    <message>
        <source>القيمة من مضاعفات m، و19 إن لم يعط قاسم (--divisible-by)</source>
        <translation>la valeur est un multiple de m, 19 si aucun diviseur n’est donné (--divisible-by)</translation>
    </message>
    <message>
        <source>القيمة تساوي N (--equals)</source>
        <translation>la valeur est égale à N (--equals)</translation>
    </message>
    <message>
        <source>القيمة عدد أولي (--prime)</source>
        <translation>la valeur est un nombre premier (--prime)</translation>
    </message>
    <message>
        <source>(المعتاد)</source>
        <translation>(par défaut)</translation>
    </message>
    <message>
        <source>فحص ادعاء</source>
        <translation>Vérifier une affirmation</translation>
    </message>
    <message>
        <source>أدوات ← فحص ادعاء يفحص ادعاء عدديا: كمية تعد في نطاق من النص، ويقال إن لها خاصية. يحسب البرنامج الكمية حسب المتغير المختار وحسب كل متغير يستحق التجربة، ثم يقدر كم مرة تكون لكمية من الشكل نفسه هذه الخاصية بالصدفة. والأمر velmora-query claim يفعل الشيء نفسه من سطر الأوامر.</source>
        <translation>Outils › Vérifier une affirmation vérifie une affirmation numérique : une quantité comptée sur une portée du texte, dont on dit qu’elle a une propriété. Le programme compte la quantité selon la variante choisie et selon chaque variante qui vaut d’être essayée, puis estime combien de fois une quantité de même forme a la propriété par hasard. La commande velmora-query claim fait de même en ligne de commande.</translation>
    </message>
    <message>
        <source>الكمية</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>تقرأ الحروف والكلمات كما يكتبها النص: ی وک والأشكال المعروضة تقرأ حروفها العربية، ويقال ذلك مع الجواب. والقيمة 0 غير موجودة: ليست من مضاعفات عدد ولا عددا أوليا.</source>
        <translation>Les lettres et les mots sont lus comme le texte les écrit : ی, ک et les formes de présentation sont lus comme leurs lettres arabes, et la réponse le dit. Une valeur de 0 est absente : elle n’est ni un multiple ni un nombre premier.</translation>
    </message>
    <message>
        <source>النطاق</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>الخاصية</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>المتغيرات وقواعد العد</source>
        <translation>Variantes et règles de comptage</translation>
    </message>
    <message>
        <source>المتغير ملف شخصي (نص معدود) وقيم قواعد العد: tanzil+basmala=count هو نص تنزيل مع عد البسملة. يجرب الادعاء حسب المتغير المختار، ثم حسب كل قاعدة تغير وحدها وكل زوج من القواعد، على كل ملف شخصي محمّل. يعرض الجدول أولا المتغيرات التي تغير الحكم، والقواعد الحاسمة هي أصغر التغييرات التي تقلب الحكم.</source>
        <translation>Une variante est un profil (un texte compté) avec des valeurs des règles de comptage : tanzil+basmala=count est le texte Tanzil avec la basmala comptée. L’affirmation est essayée selon la variante choisie, puis selon chaque règle changée seule et chaque paire de règles, sur chaque profil chargé. La table montre d’abord les variantes qui changent le verdict, et les règles décisives sont les plus petits changements qui renversent le verdict.</translation>
    </message>
    <message>
        <source>رقما الصدفة وكيف يقرآن</source>
        <translation>Les deux chiffres du hasard et comment les lire</translation>
    </message>
    <message>
        <source>الصدفة: يسحب البرنامج كميات من شكل الادعاء نفسه (مثلا العدد نفسه من الحروف يختار عشوائيا في النطاق نفسه)، ويعطي نسبة السحبات التي لها الخاصية حسب القواعد المختارة، مع مجال ثقة 95٪ (ويلسون) والتقدير الساذج 1/m. البذرة نفسها تعطي السحبات نفسها.</source>
        <translation>Hasard : le programme tire des quantités de la forme de l’affirmation (par exemple le même nombre de lettres choisies au hasard sur la même portée) et donne la part des tirages qui ont la propriété selon les règles choisies, avec son intervalle à 95 % (Wilson) et l’estimation naïve 1/m. La même graine donne les mêmes tirages.</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر: نسبة السحبات التي لها الخاصية حسب واحد على الأقل من المتغيرات المجربة. هي الرقم المنصف إذا اختيرت قواعد العد بعد رؤية الأعداد.</source>
        <translation>Hasard avec les règles choisies après coup : la part des tirages qui ont la propriété selon au moins une des variantes essayées. C’est le chiffre équitable quand les règles de comptage ont été choisies après avoir vu les nombres.</translation>
    </message>
    <message>
        <source>كيف يقرآن: لا يلفت الادعاء النظر إلا إذا كانت صدفته صغيرة. وإذا كان الرقم الثاني أكبر بكثير من الأول، فقد تكون القواعد اختيرت لتجعل الادعاء صحيحا، والرقم الثاني هو الذي يقارن به. وما يعرضه النص من كميات بهذا الشكل يقول كم منها كان سيصح على كل حال.</source>
        <translation>Comment les lire : une affirmation n’est remarquable que si son hasard est petit. Quand le second chiffre est bien plus grand que le premier, les règles ont pu être choisies pour rendre l’affirmation vraie, et c’est au second chiffre qu’il faut comparer. Le nombre de quantités de cette forme qu’offre le texte dit combien d’entre elles seraient vraies de toute façon.</translation>
    </message>
    <message>
        <source>الفهرس</source>
        <translation>Le catalogue</translation>
    </message>
    <message>
        <source>تبويب الفهرس يفحص الادعاءات المنشورة المجموعة مع البرنامج (Data/Claims/catalogue.tsv)، كل منها بالرقم الذي يذكره مصدره، بقواعد المتغير المختار وبكل متغير يستحق التجربة. والأمر velmora-query claim --catalogue يفعل ذلك من سطر الأوامر.</source>
        <translation>L’onglet du catalogue vérifie les affirmations publiées fournies avec le programme (Data/Claims/catalogue.tsv), chacune avec le chiffre que donne sa source, selon la variante choisie et selon chaque variante qui vaut d’être essayée. La commande velmora-query claim --catalogue le fait en ligne de commande.</translation>
    </message>
    <message>
        <source>الرقم الذي يذكره مصدر الادعاء</source>
        <translation>le chiffre que donne la source de l’affirmation</translation>
    </message>
    <message>
        <source>هل القيمة المعدودة هي الرقم المنشور</source>
        <translation>si la valeur comptée est le chiffre publié</translation>
    </message>
    <message>
        <source>في كم متغير من المتغيرات المجربة تصح الخاصية</source>
        <translation>selon combien des variantes essayées la propriété est vraie</translation>
    </message>
    <message>
        <source>التقرير والبحث</source>
        <translation>Le rapport et la recherche</translation>
    </message>
    <message>
        <source>حفظ التقرير يسأل أين يحفظ (HTML أو PDF). يذكر التقرير إصدار البرنامج وتاريخه والأمر الذي يعيد الفحص بعينه (المتغير والبذرة وعدد السحبات)، والنصوص المعدودة بأسمائها وبصماتها SHA-256، ومعاني القواعد. والأمر velmora-query claim --report يكتب التقرير نفسه.</source>
        <translation>Enregistrer le rapport demande où l’enregistrer (HTML ou PDF). Le rapport donne la version du programme, sa date et la commande qui refait exactement la vérification (la variante, la graine et le nombre de tirages), les textes comptés avec leurs noms et leurs empreintes SHA-256, et le sens des règles. La commande velmora-query claim --report écrit le même rapport.</translation>
    </message>
    <message>
        <source>الأمر velmora-query find يسرد كل كمية من شكل واحد لها خاصية (حرف في كل سورة، أو في كل زوج من السور، أو كل صيغة كلمة في النص كله)، فيظهر كم ادعاء من هذا النوع يعرضه النص على كل حال.</source>
        <translation>La commande velmora-query find énumère chaque quantité d’une forme qui a une propriété (une lettre dans chaque sourate, ou dans chaque paire de sourates, ou chaque forme de mot dans tout le texte), ce qui montre combien d’affirmations de ce genre le texte offre de toute façon.</translation>
    </message>
    <message>
        <source>مقارنة</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>أدوات ← مقارنة تقارن متغيرين أ وب (نصين، أو نصا واحدا بقاعدتين). تعرض خريطة الفروق لكل سورة وحرف الفرق أ − ب، والفرق الكلي، ثم الآيات التي تختلف أعدادها. اختيار آية يعرض نصيها جنبا إلى جنب والكلمات المختلفة معلّمة، والنقر المزدوج يفتحها في النافذة الرئيسية. والأمر velmora-query compare يكتب الفروق نفسها.</source>
        <translation>Outils › Comparaison compare deux variantes A et B (deux textes, ou un texte selon deux règles). La carte des différences montre, pour chaque sourate et lettre, la différence A − B, et la différence totale, puis les versets dont les nombres diffèrent. Choisir un verset montre ses deux textes côte à côte avec les mots qui diffèrent marqués, et un double clic l’ouvre dans la fenêtre principale. La commande velmora-query compare écrit les mêmes différences.</translation>
    </message>
    <message>
        <source>حروف الآية في المتغير أ</source>
        <translation>les lettres du verset selon la variante A</translation>
    </message>
    <message>
        <source>حروف الآية في المتغير ب</source>
        <translation>les lettres du verset selon la variante B</translation>
    </message>
    <message>
        <source>كلمات الآية في المتغير أ</source>
        <translation>les mots du verset selon la variante A</translation>
    </message>
    <message>
        <source>كلمات الآية في المتغير ب</source>
        <translation>les mots du verset selon la variante B</translation>
    </message>
    <message>
        <source>عد نص ملصوق</source>
        <translation>Compter un texte collé</translation>
    </message>
    <message>
        <source>ملف ← لصق يعد حروف نص ملصوق وكلماته حسب قواعد الملف الشخصي المفتوح (القواعد التي بنيت بها جداوله): جدول الحروف الثمانية والعشرين، ومجموع الحروف وباقي قسمته على 19، وعدد الكلمات، وما لم يعد من محارف. يعاد العد مع كل تغيير في النص.</source>
        <translation>Fichier › Coller compte les lettres et les mots d’un texte collé selon les règles du profil ouvert (celles avec lesquelles ses tables ont été construites) : la table des 28 lettres, le total des lettres et son reste par 19, le nombre de mots, et les caractères qui n’ont pas été comptés. Le texte est recompté à chaque modification.</translation>
    </message>
    <message>
        <source>قيم الجمل</source>
        <translation>Valeurs abjad</translation>
    </message>
    <message>
        <source>القيمة العددية لكل حرف بالترتيب المشرقي، كما يجمعها مجموع الجمل. والحرف الذي تبقيه قاعدة حرفا مستقلا قيمته قيمة الحرف الذي يمثله.</source>
        <translation>La valeur numérique de chaque lettre dans l’ordre oriental, telle que la somme abjad les additionne. Un caractère qu’une règle garde comme lettre à part vaut la lettre qu’il représente.</translation>
    </message>
    <message>
        <source>وتقارن الكلمة بصيغ يقارب عددها عددها (من نصفه إلى ضعفه، أو أقرب 50 صيغة)، والعبارة من k كلمات بسلاسل من k كلمات متتالية داخل آية يقارب عددها عددها بالقاعدة نفسها. وإذا لم يعرض الشكل إلا كمية واحدة (مثل الحروف الـ28 كلها من 28)، أو لم تقيم تحت كل المتغيرات إلا سحبات قليلة، قال البرنامج «لا تقدير» وذكر السبب بدلا من نسبة لا معنى لها.</source>
        <translation>Un mot est comparé aux formes d&apos;un nombre voisin (de la moitié au double du sien, ou les 50 plus proches), et une expression de k mots aux suites de k mots consécutifs dans un verset d&apos;un nombre voisin, selon la même règle. Quand la forme n&apos;offre qu&apos;une seule quantité (les 28 lettres sur 28), ou que trop peu de tirages ont pu être évalués sous chaque variante, le programme indique « non estimable » et pourquoi, au lieu d&apos;une proportion qui ne veut rien dire.</translation>
    </message>
    <message>
        <source>النصوص المرفقة ومصادرها</source>
        <translation>Les textes fournis</translation>
    </message>
    <message>
        <source>للبرنامج أربعة ملفات شخصية، لكل منها نص معدود: tanzil (الافتراضي، في Data/Dat) نص تنزيل simple-clean 1.1؛ وmadina نص حفص العثماني لمصحف المدينة؛ وimla النص نفسه بالرسم الإملائي، وكلاهما من الحزمة @ghoran/text 0.0.8 (MIT)؛ وuthmani نص تنزيل العثماني 1.0.2 (© 2008-2010 Tanzil.net) كما نشرته نسخة Text-Fabric q-ran/quran (CC BY 4.0، https://github.com/q-ran/quran) مع صرف المدونة القرآنية العربية 0.4 (© 2011 Kais Dukes، رخصة GNU العامة، http://corpus.quran.com). نصوص تنزيل برخصة Creative Commons Attribution 3.0، تنسخ كما هي مع إشعارها ورابط إلى https://tanzil.net، ونافذة «عن البرنامج» تعرض إشعار الملف الشخصي المفتوح.</source>
        <translation>Le programme a quatre profils, chacun avec un texte compté : tanzil (par défaut, dans Data/Dat) le texte Tanzil simple-clean 1.1 ; madina le texte uthmani Hafs du mushaf de Médine ; imla le même texte en orthographe moderne de dictée, tous deux du paquet @ghoran/text 0.0.8 (MIT) ; et uthmani le texte Tanzil Uthmani 1.0.2 (© 2008-2010 Tanzil.net) tel que le publie l’édition Text-Fabric q-ran/quran (CC BY 4.0, https://github.com/q-ran/quran) avec la morphologie du Quranic Arabic Corpus 0.4 (© 2011 Kais Dukes, licence publique générale GNU, http://corpus.quran.com). Les textes Tanzil sont sous Creative Commons Attribution 3.0, copiés à l’identique avec leur notice et un lien vers https://tanzil.net ; la fenêtre À propos montre la notice du profil ouvert.</translation>
    </message>
    <message>
        <source>كلمات النص مقطعة إلى سوابق وجذوع ولواحق، لكل قطعة لمتها وجذرها وقسمها من الكلام وعددها (فصل صرف الكلمات أدناه)</source>
        <translation>Les mots du texte découpés en segments préfixe, radical et suffixe, chacun avec son lemme, sa racine, sa partie du discours et son nombre (le chapitre sur la morphologie plus bas)</translation>
    </message>
    <message>
        <source>رقم السورة</source>
        <translation>Numéro de la sourate</translation>
    </message>
    <message>
        <source>رقم الآية في سورتها</source>
        <translation>Numéro du verset dans sa sourate</translation>
    </message>
    <message>
        <source>رقم الكلمة بين كلمات الآية في نص الملف الشخصي نفسه، من 1</source>
        <translation>Numéro du mot parmi les mots du verset dans le texte du profil lui-même, à partir de 1</translation>
    </message>
    <message>
        <source>رقم القطعة في كلمتها، من 1</source>
        <translation>Numéro du segment dans son mot, à partir de 1</translation>
    </message>
    <message>
        <source>رقم القطعة (عقدتها) في المدونة</source>
        <translation>Le nœud du segment dans le corpus</translation>
    </message>
    <message>
        <source>نص القطعة</source>
        <translation>Le texte du segment</translation>
    </message>
    <message>
        <source>دور القطعة في كلمتها: prefix سابقة، stem جذع، suffix لاحقة</source>
        <translation>Le rôle du segment dans son mot : prefix (préfixe), stem (radical) ou suffix (suffixe)</translation>
    </message>
    <message>
        <source>اللمة بالحرف العربي، دون رقم التمييز بين المتجانسات</source>
        <translation>Le lemme en écriture arabe, sans le numéro qui distingue les homonymes</translation>
    </message>
    <message>
        <source>اللمة بنقحرة المدونة كما هي، مع رقم التمييز</source>
        <translation>Le lemme dans la translittération du corpus, tel quel, avec ce numéro</translation>
    </message>
    <message>
        <source>الجذر بالحروف العربية دون مسافات، مثل يوم</source>
        <translation>La racine en lettres arabes sans espaces, comme يوم</translation>
    </message>
    <message>
        <source>الجذر بنقحرة المدونة، مثل ywm</source>
        <translation>La racine dans la translittération du corpus, comme ywm</translation>
    </message>
    <message>
        <source>قسم الكلام بوسم المدونة الإنجليزي: noun وverb وparticle وadjective وpronoun…</source>
        <translation>La partie du discours, l’étiquette anglaise du corpus : noun, verb, particle, adjective, pronoun…</translation>
    </message>
    <message>
        <source>تفصيل المدونة لقسم الكلام: proper وpersonal وrelative…</source>
        <translation>La précision du corpus sur la partie du discours : proper, personal, relative…</translation>
    </message>
    <message>
        <source>العدد: singular مفرد، dual مثنى، plural جمع؛ والمفرد في الأسماء والصفات والظروف ما تتركه المدونة دون علامة؛ وفارغ حيث لا عدد</source>
        <translation>Nombre : singular (singulier), dual (duel) ou plural (pluriel) ; pour les noms, adjectifs et adverbes, le singulier est ce que le corpus laisse sans marque ; vide là où il n’y en a pas</translation>
    </message>
    <message>
        <source>الجنس: m مذكر، f مؤنث</source>
        <translation>Genre : m masculin, f féminin</translation>
    </message>
    <message>
        <source>الشخص: 1 أو 2 أو 3</source>
        <translation>Personne : 1, 2 ou 3</translation>
    </message>
    <message>
        <source>الإعراب: nominative رفع، accusative نصب، genitive جر</source>
        <translation>Cas : nominative (nominatif), accusative (accusatif) ou genitive (génitif)</translation>
    </message>
    <message>
        <source>صيغة الفعل: perfect ماض، imperfect مضارع، imperative أمر، وparticiple اسم الفاعل أو المفعول، وverbalNoun المصدر</source>
        <translation>L’aspect du verbe : perfect (accompli), imperfect (inaccompli) ou imperative (impératif), et participle ou verbalNoun pour les noms dérivés</translation>
    </message>
    <message>
        <source>البناء: active للمعلوم، passive للمجهول</source>
        <translation>Voix : active ou passive</translation>
    </message>
    <message>
        <source>حالة المضارع: subjunctive منصوب، jussive مجزوم</source>
        <translation>Mode de l’inaccompli : subjunctive (subjonctif) ou jussive (apocopé)</translation>
    </message>
    <message>
        <source>وزن الفعل المزيد، من II إلى XII</source>
        <translation>La forme dérivée du verbe, de II à XII</translation>
    </message>
    <message>
        <source>الكلمات التي لا تتصل بها سابقة ولا لاحقة غير أداة التعريف وحدها</source>
        <translation>Seulement les mots sans préfixe ni suffixe attaché autre que l’article</translation>
    </message>
    <message>
        <source>لكل ملف شخصي جدول Morphology (الملف Morphology.cds في مجلده) مأخوذ من صرف المدونة القرآنية العربية 0.4 (© 2011 Kais Dukes، رخصة GNU العامة، http://corpus.quran.com) بصيغة خصائص Text-Fabric من المستودع q-ran/quran لـDirk Roorda وCornelis van Lit (CC BY 4.0، https://github.com/q-ran/quran، الإيداع fa9901eba8eea31716ee0f6f8473450d8315b0bd): صف لكل قطعة من كل كلمة (سابقة أو جذع أو لاحقة) فيه لمتها وجذرها وقسمها من الكلام وعددها وجنسها وشخصها وإعرابها وخصائص الفعل. يقرأ البناء الملفات كما هي ويغير صيغتها لا محتواها، ويكتب اللمة والجذر بالحرف العربي بجانب نقحرة المدونة.</source>
        <translation>Chaque profil a une table Morphology (le fichier Morphology.cds dans son dossier) tirée de la morphologie du Quranic Arabic Corpus 0.4 (© 2011 Kais Dukes, licence publique générale GNU, http://corpus.quran.com) sous forme des traits Text-Fabric du dépôt q-ran/quran de Dirk Roorda et Cornelis van Lit (CC BY 4.0, https://github.com/q-ran/quran, commit fa9901eba8eea31716ee0f6f8473450d8315b0bd) : une ligne par segment de chaque mot (préfixe, radical ou suffixe) avec son lemme, sa racine, sa partie du discours, son nombre, son genre, sa personne, son cas et les traits du verbe. La construction lit les fichiers tels quels et en change le format, non le contenu ; elle écrit le lemme et la racine en écriture arabe à côté de la translittération du corpus.</translation>
    </message>
    <message>
        <source>العرض العاشر: كلمات القرآن بصرفها</source>
        <translation>La dixième vue : mots du Coran et leur morphologie</translation>
    </message>
    <message>
        <source>ادعاءات اللمة والجذر</source>
        <translation>Affirmations sur un lemme ou une racine</translation>
    </message>
    <message>
        <source>مثال: «اليوم 365 مرة»</source>
        <translation>Exemple : « le jour, 365 fois »</translation>
    </message>
    <message>
        <source>يقال إن كلمة «يوم» ترد في القرآن 365 مرة، بعدد أيام السنة. على الملف الشخصي uthmani ترد اللمة يوم %1 مرة: %2 مفردا و%3 مثنى (يومين) و%4 جمعا (أيام). ولا يبلغ المفرد 365 إلا إذا ترك منه بعضه: المفرد دون سابقة ولا لاحقة غير أداة التعريف %5 مرة. وكلمة «يومئذ» لمة مستقلة ترد %6 مرة، لا تحسب مع يوم إلا إذا سميت. فالعدد يتوقف على الصيغ المختارة، وهذا ما يجعل الجواب يسردها صيغة صيغة:</source>
        <translation>On dit que le mot « jour » (يوم) apparaît 365 fois dans le Coran, autant que les jours de l’année. Sur le profil uthmani, le lemme يوم apparaît %1 fois : %2 au singulier, %3 au duel (يومين) et %4 au pluriel (أيام). Le singulier n’atteint 365 que si l’on en écarte une partie : le singulier sans préfixe ni suffixe autre que l’article apparaît %5 fois. Le mot يومئذ (« ce jour-là ») est un lemme à part, qui apparaît %6 fois, compté avec يوم seulement quand on le nomme. Le compte dépend donc des formes choisies, et c’est pourquoi la réponse les énumère forme par forme :</translation>
    </message>
    <message>
        <source>ولا تعطي أي من هذه الصيغ 365. ويقول رقما الصدفة كم مرة يكون للمة يقارب عدد ورودها عدد يوم العدد المذكور، بالقواعد المختارة وبأي من المتغيرات المجربة.</source>
        <translation>Aucun de ces choix ne donne 365. Les deux chiffres du hasard disent combien de fois un lemme d’un nombre d’occurrences voisin de celui de يوم a le compte annoncé, avec les règles choisies et avec l’une quelconque des variantes essayées.</translation>
    </message>
    <message>
        <source>صرف الكلمات: اللمة والجذر وقسم الكلام</source>
        <translation>Morphologie : lemme, racine et partie du discours</translation>
    </message>
    <message>
        <source>حقول جدول Morphology</source>
        <translation>Champs de la table Morphology</translation>
    </message>
    <message>
        <source>العرض العاشر «كلمات القرآن بصرفها»، بعد العروض التسعة، يعرض جدول Morphology للملف الشخصي المفتوح بالحقول أعلاه، ويصدر كأي جدول. لا يقرأ الجدول عند بدء البرنامج بل أول مرة يعرض فيها العرض، ويقرأ في الخلفية والنافذة تعمل؛ وإن لم يكن للملف الشخصي هذا الملف قال العرض ذلك. وشريط المرشح (Ctrl+F) يعمل عليه كما يعمل على غيره: ROOT = &apos;يوم&apos; يعطي كل قطع الجذر، وLEMMA in (&apos;يوم&apos;, &apos;يومئذ&apos;) اللمتين، وLEMMA = &apos;يوم&apos; and NUMBER = &apos;plural&apos; جموع اللمة؛ ويوحد المرشح الرسم فلا تهم علامات الشكل. والنقر المزدوج على خانة لمة أو جذر (بالحرف العربي أو بالنقحرة) يعرض مواضع ورودها كلها، صفا لكل موضع، وعلى خانة أخرى يفتح آية القطعة؛ وAlt+يسار يرجع، وCtrl+G ينتقل إلى آية. والأمر velmora-query Morphology --where &quot;ROOT = &apos;يوم&apos;&quot; --count يجيب من سطر الأوامر.</source>
        <translation>La dixième vue, après les neuf autres, montre la table Morphology du profil ouvert avec les champs ci-dessus, et s’exporte comme toute table. La table n’est pas lue au démarrage du programme mais la première fois que la vue est affichée, en arrière-plan pendant que la fenêtre reste utilisable ; pour un profil sans ce fichier, la vue le dit. La barre de filtre (Ctrl+F) y fonctionne comme sur les autres : ROOT = &apos;يوم&apos; donne tous les segments de la racine, LEMMA in (&apos;يوم&apos;, &apos;يومئذ&apos;) les deux lemmes, et LEMMA = &apos;يوم&apos; and NUMBER = &apos;plural&apos; les pluriels du lemme ; le filtre normalise l’écriture, les voyelles ne comptent donc pas. Un double clic sur une cellule de lemme ou de racine (en écriture arabe ou translittérée) montre toutes ses occurrences, une ligne chacune, et sur une autre cellule ouvre le verset du segment ; Alt+Gauche revient en arrière, et Ctrl+G va à un verset. La commande velmora-query Morphology --where &quot;ROOT = &apos;يوم&apos;&quot; --count répond depuis la ligne de commande.</translation>
    </message>
    <message>
        <source>فحص الادعاء يعد كذلك مرات ورود لمة أو جذر على الملفات الشخصية التي لها جدول Morphology. والجواب يذكر كل صيغة عدت وعددها، كما في --word-family، والمتغيرات التي تجرب هي متغيرات هذه الملفات الشخصية. وتقارن اللمة في تقدير الصدفة بلمات يقارب عدد ورودها عددها، والجذر بجذور (القاعدة نفسها التي تقارن بها صيغ الكلمات). وفي فهرس الادعاءات المنشورة ادعاءات لمة أيضا، مثل «يوم مفردا 365 مرة» و«شهر مفردا 12 مرة».</source>
        <translation>Le vérificateur d’affirmations compte aussi les occurrences d’un lemme ou d’une racine, sur les profils qui ont une table Morphology. La réponse énumère chaque forme comptée avec son compte, comme pour --word-family, et les variantes essayées sont celles de ces profils. Pour l’estimation du hasard, un lemme est comparé aux lemmes d’un nombre d’occurrences voisin, et une racine aux racines (la même règle que pour les formes de mots). Le catalogue des affirmations publiées contient aussi des affirmations sur des lemmes, comme « يوم au singulier, 365 fois » et « شهر au singulier, 12 fois ».</translation>
    </message>
    <message>
        <source>الكلمات التي لجذعها اللمة L، بالحرف العربي (تقارن بعد توحيد الرسم فلا تهم علامات الشكل: --lemma يوم) أو بنقحرة المدونة (--lemma yawom)</source>
        <translation>Les mots dont le radical a le lemme L, en écriture arabe (comparé après la normalisation arabe, les voyelles ne comptent donc pas : --lemma يوم) ou dans la translittération du corpus (--lemma yawom)</translation>
    </message>
    <message>
        <source>الكلمات التي لجذعها الجذر R: --root يوم أو --root &apos;ي و م&apos; أو --root ywm</source>
        <translation>Les mots dont le radical a la racine R : --root يوم, --root &apos;ي و م&apos; ou --root ywm</translation>
    </message>
    <message>
        <source>الكلمات التي جذعها مفرد أو مثنى أو جمع وحدها</source>
        <translation>Seulement les mots dont le radical est au singulier, au duel ou au pluriel</translation>
    </message>
    <message>
        <source>1، أو 2 للجزء الثاني من قطعة تقع على كلمتين (في 37:130، وحيث يكتب نص الملف الشخصي قطعة كلمتين)؛ مرات ورود اللمة هي الصفوف التي فيها 1</source>
        <translation>1, ou 2 pour la seconde partie d’un segment qui s’étend sur deux mots (en 37:130, et là où le texte du profil écrit un segment en deux mots) ; les occurrences d’un lemme sont les lignes à 1</translation>
    </message>
    <message>
        <source>المدونة محللة على نص تنزيل العثماني 1.0.2، فكلماتها في الملف الشخصي uthmani هي كلماته، إلا في 37:130 حيث تقسم قطعة إل ياسين على كلمتيها بحروفهما. وفي madina وtanzil وimla ينقل التحليل كلمة كلمة بمحاذاة الكلمات التي تستعملها المقارنة: تطابق كلمات كل آية بعد توحيد رسمها، ثم تقرن الكلمات التي بين كلمتين متطابقتين واحدة بواحدة إذا تساوى عددها في النصين واشتركت كل اثنتين في نصف حروف كلمة الملف الشخصي على الأقل، وبحروفها في غير ذلك، فتتبع القطع الحروف حيث يقسم النص كلمة عثمانية كلمتين أو يجمع كلمتين كلمة. والكلمة التي لا تنال من ذلك نصف حروفها على الأقل لا تحليل لها: لا صف لها في الجدول. ويذكر جدول about في الملف نسبة كلمات الملف الشخصي المحللة، وتعرضها نافذة «عن البرنامج».</source>
        <translation>Le corpus est annoté sur le texte uthmani 1.0.2 de Tanzil ; sur le profil uthmani, ses mots sont donc ceux du texte, sauf en 37:130, où un segment du corpus est partagé entre les deux mots du texte selon leurs lettres. Sur madina, tanzil et imla, l’analyse est reportée mot à mot par l’alignement des mots qu’utilise la comparaison : les mots de chaque verset sont appariés après normalisation, puis les mots situés entre deux mots appariés sont associés un à un quand les deux textes en comptent autant et que chaque paire partage au moins la moitié des lettres du mot du profil, et selon leurs lettres sinon, de sorte que les segments suivent les lettres là où le texte coupe un mot uthmani en deux ou en réunit deux en un. Un mot qui reçoit ainsi moins de la moitié de ses lettres reste sans analyse : il n’a aucune ligne dans la table. La table about du fichier donne la part des mots du profil analysés, et la fenêtre « À propos » l’affiche.</translation>
    </message>
</context>
<context>
    <name>LoadingIndicator</name>
    <message>
        <source>تحميل النصوص…</source>
        <translation>Chargement des textes…</translation>
    </message>
</context>
<context>
    <name>MessageBoxHandler</name>
    <message>
        <source>فتح المجلد</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>برنامج عرض إحصائيات حول مكونات نص القرآن الكريم</source>
        <translation>Statistiques sur les composants du texte du Coran</translation>
    </message>
    <message>
        <source>إخفاق غير معروف</source>
        <translation>Échec inconnu</translation>
    </message>
    <message>
        <source>لا تكفي الذاكرة لتحميل جداول المدونة من %1</source>
        <translation>Pas assez de mémoire pour charger les tables du corpus de %1</translation>
    </message>
    <message>
        <source>لا تكفي الذاكرة لتصدير الجدول %1؛ لم يكتب أي ملف</source>
        <translation>Pas assez de mémoire pour exporter la table %1 ; aucun fichier n&apos;a été écrit</translation>
    </message>
    <message>
        <source>لا تكفي الذاكرة لإتمام هذا العمل</source>
        <translation>Pas assez de mémoire pour terminer cette action</translation>
    </message>
</context>
<context>
    <name>MorphologyFile</name>
    <message>
        <source>جدول الصرف %1 ليس فيه الحقل «%2»</source>
        <translation>La table morphologique %1 n’a pas de champ « %2 »</translation>
    </message>
    <message>
        <source>جدول الصرف %1: الحقل «%2» عدد، وينبغي أن يكون نصًا</source>
        <translation>La table morphologique %1 : le champ « %2 » est un nombre ; il devrait être un texte</translation>
    </message>
    <message>
        <source>جدول الصرف %1: الحقل «%2» نص، وينبغي أن يكون عددًا صحيحًا</source>
        <translation>La table morphologique %1 : le champ « %2 » est un texte ; il devrait être un nombre entier</translation>
    </message>
    <message>
        <source>هذه المدونة ليس فيها جدول صرف الكلمات: الملف %1 غير موجود</source>
        <translation>Ce corpus n’a pas de table morphologique : le fichier %1 est absent</translation>
    </message>
</context>
<context>
    <name>MorphologyRows</name>
    <message>
        <source>The morphology in %1 cannot be read: %2</source>
        <translation>La morphologie de %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>segment %1 lies in two nodes of type %2</source>
        <translation>le segment %1 se trouve dans deux nœuds de type %2</translation>
    </message>
    <message>
        <source>segment %1 lies in no node of type %2</source>
        <translation>le segment %1 ne se trouve dans aucun nœud de type %2</translation>
    </message>
    <message>
        <source>node %1 has no number</source>
        <translation>le nœud %1 n&apos;a pas de numéro</translation>
    </message>
    <message>
        <source>segment %1 has the unknown role &apos;%2&apos;</source>
        <translation>le segment %1 a le rôle inconnu « %2 »</translation>
    </message>
    <message>
        <source>segment %1 has the unknown number &apos;%2&apos;</source>
        <translation>le segment %1 a le nombre inconnu « %2 »</translation>
    </message>
    <message>
        <source>the %1 letters of its segments in verse %2:%3 do not match the %4 of the text</source>
        <translation>les %1 lettres de ses segments au verset %2:%3 ne correspondent pas aux %4 du texte</translation>
    </message>
    <message>
        <source>the text has no verse %1:%2</source>
        <translation>le texte n&apos;a pas de verset %1:%2</translation>
    </message>
    <message>
        <source>the text has %1 verses, the morphology %2</source>
        <translation>le texte a %1 versets, la morphologie %2</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: every name up to &quot;%2&quot; is taken</source>
        <translation>Impossible de créer le fichier « %1 » : tous les noms jusqu’à « %2 » sont pris</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>PerSuraTable</name>
    <message>
        <source>Table SoraHarfCDS</source>
        <translation>La table SoraHarfCDS</translation>
    </message>
    <message>
        <source>Table file &quot;%1SoraHarf.cds&quot;</source>
        <translation>Le fichier de table « %1SoraHarf.cds »</translation>
    </message>
    <message>
        <source>Table %1 was not loaded</source>
        <translation>La table %1 n’a pas été chargée</translation>
    </message>
    <message>
        <source>مجموع أعداد كل حرف :</source>
        <translation>Nombre total de chaque lettre :</translation>
    </message>
    <message>
        <source>عدد الحرف  &apos; %1 &apos;  في كل القرآن الكريم : %2</source>
        <translation>Lettre « %1 » dans tout le Saint Coran : %2</translation>
    </message>
    <message>
        <source>العدد الإجمالي لكل الحروف في نص القرآن الكريم : %1</source>
        <translation>Nombre total de lettres dans le texte du Saint Coran : %1</translation>
    </message>
    <message>
        <source>عرض افقي لحروف سور القرآن الكريم</source>
        <translation>Lettres par sourate, en ligne</translation>
    </message>
    <message>
        <source>%1: sura %2 is incomplete: its letter rows end where &quot;%3&quot; was expected</source>
        <translation>%1 : la sourate %2 est incomplète : ses lignes de lettres s’arrêtent là où « %3 » était attendue</translation>
    </message>
    <message>
        <source>%1: the letter rows of sura %2 are out of step: row %3 belongs to sura %4 where &quot;%5&quot; of sura %2 was expected</source>
        <translation>%1 : les lignes de lettres de la sourate %2 sont décalées : la ligne %3 appartient à la sourate %4 là où « %5 » de la sourate %2 était attendue</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; not found in table &quot;%2&quot;</source>
        <translation>Champ « %1 » introuvable dans la table « %2 »</translation>
    </message>
    <message>
        <source>%1: sura %2 has the letter &quot;%3&quot; twice (row %4) where &quot;%5&quot; was expected</source>
        <translation>%1 : la sourate %2 a deux fois la lettre « %3 » (ligne %4) là où « %5 » était attendue</translation>
    </message>
    <message>
        <source>Sura %1 of table SoraHarfCDS has no row in table SoraCDS: built with an unknown name and zero figures</source>
        <translation>La sourate %1 de la table SoraHarfCDS n’a pas de ligne dans la table SoraCDS : construite avec un nom inconnu et des chiffres à zéro</translation>
    </message>
    <message>
        <source>الجدول SoraCDS</source>
        <translation>Table SoraCDS</translation>
    </message>
    <message>
        <source>ملف الجدول &quot;%1Sora.cds&quot;</source>
        <translation>Fichier de table « %1Sora.cds »</translation>
    </message>
    <message>
        <source>%1، الصف %2، الحقل &quot;%3&quot;: لا قيمة فيه، وجدول السور والحروف يحتاجها</source>
        <translation>%1, ligne %2, champ « %3 » : aucune valeur, mais la table des lettres par sourate en a besoin</translation>
    </message>
</context>
<context>
    <name>QueryTool</name>
    <message>
        <source>تُرك ملف شخصي: %1</source>
        <translation>un profil a été laissé de côté : %1</translation>
    </message>
    <message>
        <source>الخيار %1 يحتاج إلى قيمة</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1: «%2» ليس عددًا صحيحًا لا يقل عن %3</source>
        <translation>%1 : « %2 » n’est pas un nombre entier d’au moins %3</translation>
    </message>
    <message>
        <source>الخيار --corpus يحتاج إلى اسم مجلد غير فارغ</source>
        <translation>--corpus demande un nom de dossier non vide</translation>
    </message>
    <message>
        <source>--lang: لغة غير معروفة: %1 (المتاح: ar و en و fr)</source>
        <translation>--lang : langue inconnue %1 (les langues sont ar, en et fr)</translation>
    </message>
    <message>
        <source>للمساعدة: %1 --help</source>
        <translation>Essayez %1 --help.</translation>
    </message>
    <message>
        <source>الخيار %1 يحتاج إلى نسخة أو مجلد</source>
        <translation>%1 demande une variante ou un dossier</translation>
    </message>
    <message>
        <source>--by: «%1» ليس letter ولا sura-letter ولا verse</source>
        <translation>--by : « %1 » n’est ni letter, ni sura-letter, ni verse</translation>
    </message>
    <message>
        <source>%1: يُعطى واحد فقط من --csv و--tsv</source>
        <translation>%1 : une seule des options --csv et --tsv peut être donnée</translation>
    </message>
    <message>
        <source>اسم ملف المخرج فارغ</source>
        <translation>le nom du fichier de sortie est vide</translation>
    </message>
    <message>
        <source>compare: معامل غير معروف: %1</source>
        <translation>compare : argument inconnu %1</translation>
    </message>
    <message>
        <source>الخيار --corpus يقوم مقام --a أو --b: أعطِ أحدهما فقط معه</source>
        <translation>--corpus tient lieu de --a ou de --b : n’en donnez qu’un avec lui</translation>
    </message>
    <message>
        <source>تحتاج المقارنة إلى --a و--b (أو أحدهما مع --corpus)، كل منهما نسخة أو مجلد</source>
        <translation>compare demande --a et --b (ou l’un des deux avec --corpus), chacun une variante ou un dossier de corpus</translation>
    </message>
    <message>
        <source>a: %1، من المجلد %2</source>
        <translation>a : %1, du dossier %2</translation>
    </message>
    <message>
        <source>b: %1، من المجلد %2</source>
        <translation>b : %1, du dossier %2</translation>
    </message>
    <message>
        <source>تعذر تحميل ترجمة الرسائل، فتبقى بالعربية.</source>
        <translation>La traduction des messages n’a pas pu être chargée ; ils restent en arabe.</translation>
    </message>
    <message>
        <source>%1: يُعطى واحد فقط من --count و--csv و--tsv و--xlsx</source>
        <translation>%1 : une seule des options --count, --csv, --tsv et --xlsx peut être donnée</translation>
    </message>
    <message>
        <source>لا يوجد في المدونة جدول %1</source>
        <translation>pas de table %1 dans le corpus</translation>
    </message>
    <message>
        <source>المخرج القياسي</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>تعذرت الكتابة في المخرج القياسي: %1</source>
        <translation>Impossible d’écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>قُطع العمل: لم يُكتب شيء</source>
        <translation>interrompu : rien n’a été écrit</translation>
    </message>
    <message>
        <source>لا يُكتب هذا المخرج في المخرج القياسي</source>
        <translation>cette sortie ne s’écrit pas sur la sortie standard</translation>
    </message>
    <message>
        <source>الخيار --fields يحتاج إلى اسم حقل واحد على الأقل</source>
        <translation>--fields demande au moins un nom de champ</translation>
    </message>
    <message>
        <source>الخيار --xlsx يحتاج إلى اسم ملف: لا يُكتب المصنف في المخرج القياسي</source>
        <translation>--xlsx demande un nom de fichier : un classeur ne s’écrit pas sur la sortie standard</translation>
    </message>
    <message>
        <source>خيار غير معروف: %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>جدول واحد فقط: أُعطي %1 بعد %2</source>
        <translation>une seule table : %1 a été donnée après %2</translation>
    </message>
    <message>
        <source>لم يُذكر جدول</source>
        <translation>aucune table donnée</translation>
    </message>
    <message>
        <source>حدد ما يُكتب: --count أو --csv FILE|- أو --tsv FILE|- أو --xlsx FILE</source>
        <translation>dites quoi écrire : --count, --csv FILE|-, --tsv FILE|- ou --xlsx FILE</translation>
    </message>
    <message>
        <source>لا يوجد جدول اسمه «%1»، والجداول هي: %2</source>
        <translation>aucune table ne s’appelle « %1 » ; les tables sont : %2</translation>
    </message>
    <message>
        <source>لم يذكر النظام سببًا</source>
        <translation>le système n’a donné aucune raison</translation>
    </message>
    <message>
        <source>النص %1 في المجلد %2 ليس فيه %3</source>
        <translation>le texte %1 du dossier %2 n’a pas de %3</translation>
    </message>
    <message>
        <source>السورة %1</source>
        <translation>sourate %1</translation>
    </message>
    <message>
        <source>النص: %1، من المجلد %2</source>
        <translation>le texte : %1, du dossier %2</translation>
    </message>
    <message>
        <source>الآية %1:%2</source>
        <translation>verset %1:%2</translation>
    </message>
    <message>
        <source>--report: «%1» لا ينتهي بـ .html أو .pdf</source>
        <translation>--report : « %1 » ne se termine pas par .html ou .pdf</translation>
    </message>
    <message>
        <source>الخيار --no-clobber يخص --report</source>
        <translation>--no-clobber s’applique à --report</translation>
    </message>
    <message>
        <source>الخيار --report يكتب تقرير ادعاء واحد: أعطه دون --catalogue</source>
        <translation>--report écrit le rapport d’une seule affirmation : donnez-le sans --catalogue</translation>
    </message>
    <message>
        <source>يُعطى واحد فقط من --json و--tsv و--csv</source>
        <translation>donnez une seule des options --json, --tsv et --csv</translation>
    </message>
    <message>
        <source>الخياران --tsv و--csv يكتبان جدول الفهرس: أعطهما مع --catalogue</source>
        <translation>--tsv et --csv écrivent le tableau du catalogue : donnez-les avec --catalogue</translation>
    </message>
    <message>
        <source>الخيار --catalogue يفحص دعاوى الفهرس: لا تُعطَ معه دعوى</source>
        <translation>--catalogue vérifie les affirmations du catalogue : n’en donnez aucune à côté</translation>
    </message>
    <message>
        <source>دعوى الفهرس لا تعطي إلا كميتها ونطاقها وخاصيتها: «%1»</source>
        <translation>une affirmation du catalogue ne donne que sa quantité, sa portée et sa propriété : « %1 »</translation>
    </message>
    <message>
        <source>%1 (السطر %2) لم يُفحص: %3</source>
        <translation>%1 (ligne %2) non vérifiée : %3</translation>
    </message>
    <message>
        <source>%1: يُعطى نطاق واحد فقط (--suras أو --initials أو --verses)</source>
        <translation>%1 : une seule portée à donner (--suras, --initials ou --verses)</translation>
    </message>
    <message>
        <source>%1: تُعطى خاصية واحدة فقط (--divisible-by أو --equals أو --prime)</source>
        <translation>%1 : une seule propriété à donner (--divisible-by, --equals ou --prime)</translation>
    </message>
    <message>
        <source>يُعطى واحد فقط من --total و--abjad و--sum-verse-numbers و--sum-sura-numbers</source>
        <translation>donnez une seule des options --total, --abjad, --sum-verse-numbers et --sum-sura-numbers</translation>
    </message>
    <message>
        <source>أعطِ --letters أو كلمة (--word أو --word-family أو --phrase)، لا كليهما</source>
        <translation>donnez --letters ou un mot (--word, --word-family, --phrase), pas les deux</translation>
    </message>
    <message>
        <source>الخيار --fold يخص --word و--word-family و--phrase</source>
        <translation>--fold s’applique à --word, --word-family et --phrase</translation>
    </message>
    <message>
        <source>الخيار --total يعد كل الحروف أو الكلمات أو الآيات أو السور أو البسملات: احذف --letters و--word</source>
        <translation>--total compte chaque lettre, mot, verset, sourate ou basmala : retirez --letters et --word</translation>
    </message>
    <message>
        <source>الخيار --abjad يجمع قيم الحروف: استعمل --letters، أو لا تذكره لكل الحروف</source>
        <translation>--abjad additionne des lettres : utilisez --letters, ou rien pour toutes les lettres</translation>
    </message>
    <message>
        <source>الخيار %1 يحتاج إلى --letters أو كلمة</source>
        <translation>%1 demande --letters ou un mot</translation>
    </message>
    <message>
        <source>حدد ما يُعد: --letters أو --word أو --total أو --abjad أو --sum-verse-numbers أو --sum-sura-numbers</source>
        <translation>dites quoi compter : --letters, --word, --total, --abjad, --sum-verse-numbers ou --sum-sura-numbers</translation>
    </message>
    <message>
        <source>--seed: «%1» ليس عددًا صحيحًا من 0 إلى 18446744073709551615</source>
        <translation>--seed : « %1 » n’est pas un nombre entier de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>--draws: %1 أكثر من أقصى عدد للسحبات، %2</source>
        <translation>--draws : %1 dépasse le nombre maximal de tirages, %2</translation>
    </message>
    <message>
        <source>--letters: «%1»: %2</source>
        <translation>--letters : « %1 » : %2</translation>
    </message>
    <message>
        <source>%1: «%2»: %3</source>
        <translation>%1 : « %2 » : %3</translation>
    </message>
    <message>
        <source>%1: «%2» ليس قائمة آيات أو نطاقات مثل 2:1-2:20,9:128-129</source>
        <translation>%1 : « %2 » n’est pas une liste de versets ou d’intervalles comme 2:1-2:20,9:128-129</translation>
    </message>
    <message>
        <source>--total: «%1» ليس letters ولا words ولا verses ولا suras ولا basmalas</source>
        <translation>--total : « %1 » n’est ni letters, ni words, ni verses, ni suras, ni basmalas</translation>
    </message>
    <message>
        <source>--suras: «%1» ليس قائمة سور أو نطاقات a-b بين 1 و114</source>
        <translation>--suras : « %1 » n’est pas une liste de sourates ou d’intervalles a-b entre 1 et 114</translation>
    </message>
    <message>
        <source>الخيار --initials يحتاج إلى حروف فواتح، مثل ق أو حم</source>
        <translation>--initials demande des lettres initiales, comme ق ou حم</translation>
    </message>
    <message>
        <source>claim: معامل غير معروف: %1</source>
        <translation>claim : argument inconnu %1</translation>
    </message>
    <message>
        <source>--variant: %1</source>
        <translation>--variant : %1</translation>
    </message>
    <message>
        <source>يفحص دعوى عددية تحت البديل المختار وتحت كل بديل يستحق التجربة على الملفات الشخصية
المحملة (كل مفتاح يُقلب وحده وكل زوج)، ثم يقدّر كم مرة تكون لكمية من الشكل نفسه
الخاصية بالصدفة.
الكمية 0 غائبة: ليست مضاعفًا ولا عددًا أوليًا (وقد يتحقق --equals 0).
</source>
        <translation>Vérifie une affirmation numérique sous la variante choisie et sous chaque variante qui
vaut d’être essayée sur les profils chargés (chaque commutateur inversé seul et chaque
paire), puis estime combien de fois une quantité de même forme a la propriété par hasard.
Une quantité de 0 est absente : elle n’est ni un multiple ni un nombre premier (--equals 0
peut tenir).
</translation>
    </message>
    <message>
        <source>بدون --json يكون السطر الأول القيمة والحكم (holds أو does not hold أو absent)، ثم
الصيغ المعدودة وجدول البدائل والقواعد الحاسمة؛ ويسمّي السطر الأخير النص المعدود
(الملف الشخصي والمجلد). يُكتب بترميز UTF-8.
يمكن أن يأتي --corpus و--lang قبل «claim» أيضًا.
حالة الخروج: 0 تم، 1 خطأ في البيانات، 2 خطأ في الاستعمال.
</source>
        <translation>Sans --json, la première ligne est la valeur et le verdict (holds, does not hold ou
absent), puis les formes comptées, le tableau des variantes et les règles décisives ; la
dernière ligne nomme le texte compté (profil et dossier). Écrit en UTF-8.
--corpus et --lang peuvent aussi venir avant « claim ».
Code de sortie : 0 fait, 1 une erreur de données, 2 une erreur d’utilisation.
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
        <translation>Compare deux textes ou deux variantes. V est une variante des profils fournis
(tanzil, madina+hamza=keep ...), ou un dossier de corpus écrit comme un chemin (./madina,
/data/x) : son propre profil, les règles par défaut. Un nom sans &apos;/&apos; est toujours une
variante, quoi que contienne le dossier courant. --corpus DIR est le dossier du côté omis
(--a, sinon --b). Chaque dossier est vérifié comme la fenêtre vérifie un corpus.
  --by letter        letter,a,b,difference : chaque lettre sur tout le texte
  --by sura-letter   sura,letter,a,b,difference : 114 x les lettres (par défaut)
  --by verse         sura,verse,letters_a,letters_b,words_a,words_b : les versets dont
                     le compte d’une lettre ou le nombre de mots diffère
La différence est a - b. Selon la règle de sortie de velmora-query --help :
  --csv FILE|-   CSV tel que le programme l’exporte (UTF-16 little-endian, chaque valeur
                 entre guillemets) ; la sortie standard par défaut
  --tsv FILE|-   texte UTF-8 séparé par des tabulations, noms des champs d’abord
La sortie d’erreur nomme les deux textes comparés (profil ou variante, et dossier).
--lang L : la langue des messages, ar, en ou fr (par défaut : celle de la locale).
Code de sortie : 0 fait, 1 une erreur de données, 2 une erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>الخياران --word any و--word-family any يعدّان في النص كله: احذف --suras</source>
        <translation>--word any et --word-family any comptent sur tout le texte : retirez --suras</translation>
    </message>
    <message>
        <source>الخيار --letters any يحتاج إلى --suras each أو --suras pairs</source>
        <translation>--letters any demande --suras each ou --suras pairs</translation>
    </message>
    <message>
        <source>%1 تحت %2: جُربت %3 كمية، منها %4 قيمتها 0 (غائبة)، وتتحقق الخاصية في %5</source>
        <translation>%1 sous %2 : %3 quantités essayées, dont %4 valent 0 (absentes), %5 ont la propriété</translation>
    </message>
    <message>
        <source>؛ ويتوقع المعدل الساذج 1/%1 منها %2 من الـ%3 الحاضرة</source>
        <translation> ; le taux naïf 1/%1 en attend %2 sur les %3 présentes</translation>
    </message>
    <message>
        <source>%1: لا يأخذ find إلا any (لفحص دعوى واحدة استعمل velmora-query claim)</source>
        <translation>%1 : find ne prend que « any » (pour vérifier une affirmation, utilisez velmora-query claim)</translation>
    </message>
    <message>
        <source>--suras: «%1» ليس each ولا pairs</source>
        <translation>--suras : « %1 » n’est ni each ni pairs</translation>
    </message>
    <message>
        <source>find: معامل غير معروف: %1</source>
        <translation>find : argument inconnu %1</translation>
    </message>
    <message>
        <source>الخيار --fold يخص --word any و--word-family any</source>
        <translation>--fold s’applique à --word any et --word-family any</translation>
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
        <translation>Liste chaque quantité d’une forme qui a la propriété sous une variante : les
formes dans lesquelles tire l’estimation du hasard de velmora-query claim.
  --letters any --suras each    chaque lettre comptée dans chaque sourate
  --letters any --suras pairs   chaque lettre comptée dans chaque paire de sourates
  --word any [--fold]           chaque forme de mot distincte sur tout le texte
  --word-family any [--fold]    la famille de chaque forme de mot distincte (la forme seule
                                et avec ses particules attachées, comme la compte
                                claim --word-family) sur tout le texte
PROPERTY   --divisible-by M (19 par défaut)    --equals N (N au moins 1)    --prime
Une quantité de 0 est absente : elle n’a aucune propriété et n’est jamais listée.

--variant V   un profil et ses commutateurs (par défaut : le profil de --corpus, sinon le
              profil par défaut)
--corpus DIR  un dossier de profil chargé à côté des profils fournis (vérifié comme la
              fenêtre vérifie un corpus ; un profil du même nom est remplacé)
--csv FILE|-  CSV tel que le programme l’exporte (UTF-16 little-endian, chaque valeur entre
              guillemets)
--tsv FILE|-  texte UTF-8 séparé par des tabulations, noms des champs d’abord ; les deux
              selon la règle de sortie de velmora-query --help. Sans l’un ni l’autre, le
              même texte que --tsv - sur la sortie standard
--lang L      la langue des messages : ar, en ou fr (par défaut : celle de la locale)
Le résumé (quantités essayées, combien valent 0, combien ont la propriété, combien le
taux naïf en attend) et le texte parcouru (profil et dossier) vont sur la sortie d’erreur.
--corpus et --lang peuvent aussi venir avant « find ».
Code de sortie : 0 fait, 1 une erreur de données, 2 une erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>       velmora-query claim ...    يفحص دعوى عددية (velmora-query claim --help)
       velmora-query compare ...  يقارن نصين أو بديلين (velmora-query compare --help)
       velmora-query find ...     كل كمية من شكل لها خاصية (velmora-query find --help)
</source>
        <translation>       velmora-query claim ...    vérifie une affirmation numérique (velmora-query claim --help)
       velmora-query compare ...  compare deux textes ou deux variantes (velmora-query compare --help)
       velmora-query find ...     chaque quantité d’une forme qui a une propriété (velmora-query find --help)
</translation>
    </message>
    <message>
        <source>يقرأ جدولًا واحدًا من المدونة، ويبقي السجلات التي توافق EXPR، ويرتبها (تصاعديًا، ترتيبًا
مستقرًا) ويكتبها:
</source>
        <translation>Lit une table du corpus, garde les enregistrements qui vérifient EXPR, les ordonne
(croissant, stable) et les écrit :
</translation>
    </message>
    <message>
        <source>الخياران --number و--no-affixes يخصان --lemma و--root</source>
        <translation>--number et --no-affixes vont avec --lemma et --root</translation>
    </message>
    <message>
        <source>%1: يُعطى واحد فقط من --word و--word-family و--phrase و--lemma و--root</source>
        <translation>%1 : donnez un seul de --word, --word-family, --phrase, --lemma et --root</translation>
    </message>
    <message>
        <source>--number: «%1» ليس singular ولا dual ولا plural</source>
        <translation>--number : « %1 » n&apos;est ni singular, ni dual, ni plural</translation>
    </message>
    <message>
        <source>حدد ما يُبحث عنه: واحد من --letters any و--word any و--word-family any و--lemma any و--root any</source>
        <translation>indiquez ce qu&apos;il faut chercher : un de --letters any, --word any, --word-family any, --lemma any et --root any</translation>
    </message>
    <message>
        <source>الخياران --lemma any و--root any يعدّان في النص كله: احذف --suras</source>
        <translation>--lemma any et --root any comptent dans tout le texte : retirez --suras</translation>
    </message>
    <message>
        <source>--lemma any و--root any: كلمات كل مدخل معجمي أو كل جذر في النص كله، من جدول الصرف
(Morphology.cds) للملف الشخصي، كما يعدها claim --lemma و--root.
</source>
        <translation>--lemma any et --root any : les mots de chaque lemme ou de chaque racine dans tout le texte, d&apos;après
la table morphologique du profil (Morphology.cds), comme claim --lemma et --root les comptent.
</translation>
    </message>
</context>
<context>
    <name>RecordProgressDialog</name>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>السجلات المنجزة: %1 من %2</source>
        <translation>Enregistrements traités : %1 sur %2</translation>
    </message>
    <message>
        <source>الصفوف المكتوبة في الملف: %1 من %2</source>
        <translation>Lignes écrites dans le fichier : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n’est pas une valeur entière valide</translation>
    </message>
</context>
<context>
    <name>StatusInfo</name>
    <message>
        <source>%1 / %2 من %3</source>
        <translation>%1 / %2 sur %3</translation>
    </message>
    <message>
        <source>الترتيب: ترتيب السجلات</source>
        <translation>Ordre : ordre des enregistrements</translation>
    </message>
    <message>
        <source>الترتيب: %1 تصاعدي ↑</source>
        <translation>Ordre : %1 croissant ↑</translation>
    </message>
    <message>
        <source>، </source>
        <comment>between the names of the ordering fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>بدون ترشيح</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>مرشح: %1</source>
        <translation>Filtre : %1</translation>
    </message>
    <message>
        <source>السجل الحالي / عدد السجلات</source>
        <translation>Enregistrement courant / nombre d’enregistrements</translation>
    </message>
    <message>
        <source>%1 — غير متسقة</source>
        <translation>%1 — incohérent</translation>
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
        <translation>le texte du profil %1</translation>
    </message>
</context>
<context>
    <name>Switches</name>
    <message>
        <source>تعدّ أ إ آ ؤ ئ حروفها التي كتبت عليها: ا ا ا و ي</source>
        <translation>أ إ آ ؤ ئ comptent comme les lettres qui les portent : ا ا ا و ي</translation>
    </message>
    <message>
        <source>تعدّ أ إ آ ؤ ئ حروفا مستقلة</source>
        <translation>أ إ آ ؤ ئ comptent comme des lettres à part</translation>
    </message>
    <message>
        <source>لا تعدّ الهمزة المفردة ء</source>
        <translation>la hamza isolée ء n’est pas comptée</translation>
    </message>
    <message>
        <source>تعدّ الهمزة المفردة ء حرفا مستقلا</source>
        <translation>la hamza isolée ء compte comme une lettre à part</translation>
    </message>
    <message>
        <source>تعدّ الألف المقصورة ى ياء</source>
        <translation>l’alif maqsura ى compte comme ي</translation>
    </message>
    <message>
        <source>تعدّ الألف المقصورة ى حرفا مستقلا</source>
        <translation>l’alif maqsura ى compte comme une lettre à part</translation>
    </message>
    <message>
        <source>تعدّ التاء المربوطة ة هاء</source>
        <translation>le ta marbuta ة compte comme ه</translation>
    </message>
    <message>
        <source>تعدّ التاء المربوطة ة تاء</source>
        <translation>le ta marbuta ة compte comme ت</translation>
    </message>
    <message>
        <source>تعدّ التاء المربوطة ة حرفا مستقلا</source>
        <translation>le ta marbuta ة compte comme une lettre à part</translation>
    </message>
    <message>
        <source>تعدّ ألف الوصل ٱ ألفا</source>
        <translation>l’alif wasla ٱ compte comme ا</translation>
    </message>
    <message>
        <source>تعدّ ألف الوصل ٱ حرفا مستقلا</source>
        <translation>l’alif wasla ٱ compte comme une lettre à part</translation>
    </message>
    <message>
        <source>كل فراغ يفصل الكلمات، والفراغ غير القاطع منها</source>
        <translation>tout espace sépare les mots, l’espace insécable compris</translation>
    </message>
    <message>
        <source>الفراغ العادي وحده يفصل الكلمات، وسائر الفراغات تصل ما حولها</source>
        <translation>seule l’espace ordinaire sépare les mots ; les autres espaces joignent les lettres de part et d’autre</translation>
    </message>
    <message>
        <source>لا تعدّ البسملة غير المرقمة في أول السور 2–114 عدا 9</source>
        <translation>la basmala non numérotée en tête des sourates 2–114 sauf 9 n’est pas comptée</translation>
    </message>
    <message>
        <source>تعدّ البسملة غير المرقمة في أول السور 2–114 عدا 9، آية 0</source>
        <translation>la basmala non numérotée en tête des sourates 2–114 sauf 9 est comptée, comme verset 0</translation>
    </message>
    <message>
        <source>تعدّ الحروف المقطعة كما كتبت</source>
        <translation>les lettres initiales comptent telles qu’écrites</translation>
    </message>
    <message>
        <source>تعدّ الحروف المقطعة بأسمائها كما تقرأ (الم: الف لام ميم)</source>
        <translation>les lettres initiales comptent par leurs noms tels que récités (alif lam mim pour les trois lettres)</translation>
    </message>
    <message>
        <source>الألف الخنجرية ٰ علامة لا تعدّ</source>
        <translation>l’alif suscrit ٰ est un signe, non compté</translation>
    </message>
    <message>
        <source>تعدّ الألف الخنجرية ٰ ألفا</source>
        <translation>l’alif suscrit ٰ compte comme ا</translation>
    </message>
</context>
<context>
    <name>TFormExport</name>
    <message>
        <source>المدونة: %1</source>
        <translation>Corpus : %1</translation>
    </message>
</context>
<context>
    <name>TableFileReader</name>
    <message>
        <source>an integer</source>
        <translation>un entier</translation>
    </message>
    <message>
        <source>a real number</source>
        <translation>un nombre réel</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>a blob</source>
        <translation>un blob</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>it is a folder, not a table file</source>
        <translation>c’est un dossier, pas un fichier de table</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a table file</source>
        <translation>c’est un tube nommé (FIFO), pas un fichier de table</translation>
    </message>
    <message>
        <source>it is a character device, not a table file</source>
        <translation>c’est un périphérique caractère, pas un fichier de table</translation>
    </message>
    <message>
        <source>it is a block device, not a table file</source>
        <translation>c’est un périphérique bloc, pas un fichier de table</translation>
    </message>
    <message>
        <source>it is a socket, not a table file</source>
        <translation>c’est un socket, pas un fichier de table</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open table file &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le fichier de table « %1 » : %2</translation>
    </message>
    <message>
        <source>row %1, field &quot;%2&quot;: %3</source>
        <translation>ligne %1, champ « %2 » : %3</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>le fichier est endommagé (%1)</translation>
    </message>
    <message>
        <source>the file is not a table file (%1)</source>
        <translation>le fichier n’est pas un fichier de table (%1)</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>le fichier n’a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was being done: why it failed</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the file is empty (0 bytes)</source>
        <translation>le fichier est vide (0 octet)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>application id 0x%1 is not that of a table file (0x%2)</source>
        <translation>l’identifiant d’application 0x%1 n’est pas celui d’un fichier de table (0x%2)</translation>
    </message>
    <message>
        <source>format version %1 is not supported (expected %2)</source>
        <translation>la version de format %1 n’est pas prise en charge (attendue : %2)</translation>
    </message>
    <message>
        <source>the file has no &quot;%1&quot; table</source>
        <translation>le fichier n’a pas de table « %1 »</translation>
    </message>
    <message>
        <source>reading the schema</source>
        <translation>à la lecture du schéma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a table</source>
        <translation>« %1 » n’est pas une table</translation>
    </message>
    <message>
        <source>reading the field list</source>
        <translation>à la lecture de la liste des champs</translation>
    </message>
    <message>
        <source>more than %1 fields</source>
        <translation>plus de %1 champs</translation>
    </message>
    <message>
        <source>field %1 of the field list: %2</source>
        <translation>champ %1 de la liste des champs : %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>position %1 where %2 was expected</source>
        <translation>position %1 là où %2 était attendu</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is not valid UTF-8</source>
        <translation>le nom « %1 » n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is used twice</source>
        <translation>le nom « %1 » est employé deux fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the unknown type &quot;%2&quot;</source>
        <translation>« %1 » a le type inconnu « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the size %2</source>
        <translation>« %1 » a la taille %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the required flag %2</source>
        <translation>« %1 » a l’indicateur obligatoire %2</translation>
    </message>
    <message>
        <source>the field list is empty</source>
        <translation>la liste des champs est vide</translation>
    </message>
    <message>
        <source>reading the columns of the rows table</source>
        <translation>à la lecture des colonnes de la table des lignes</translation>
    </message>
    <message>
        <source>the rows table has no column for field &quot;%1&quot;</source>
        <translation>la table des lignes n’a pas de colonne pour le champ « %1 »</translation>
    </message>
    <message>
        <source>column %1 of the rows table is &quot;%2&quot; where field &quot;%3&quot; was expected</source>
        <translation>la colonne %1 de la table des lignes est « %2 » là où le champ « %3 » était attendu</translation>
    </message>
    <message>
        <source>the rows table has the column &quot;%1&quot;, which is no field</source>
        <translation>la table des lignes a la colonne « %1 », qui n’est pas un champ</translation>
    </message>
    <message>
        <source>the fields hide the record order (rowid, _rowid_ and oid are all fields)</source>
        <translation>les champs masquent l’ordre des enregistrements (rowid, _rowid_ et oid sont tous des champs)</translation>
    </message>
    <message>
        <source>counting the rows</source>
        <translation>au comptage des lignes</translation>
    </message>
    <message>
        <source>the rows table does not have one column per field</source>
        <translation>la table des lignes n’a pas une colonne par champ</translation>
    </message>
    <message>
        <source>reading row %1</source>
        <translation>à la lecture de la ligne %1</translation>
    </message>
    <message>
        <source>expected an integer, found %1</source>
        <translation>un entier était attendu, trouvé %1</translation>
    </message>
    <message>
        <source>the integer %1 does not fit in 32 bits</source>
        <translation>l’entier %1 ne tient pas sur 32 bits</translation>
    </message>
    <message>
        <source>expected text, found %1</source>
        <translation>du texte était attendu, trouvé %1</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>le texte n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>the path is %1 bytes long, and a table file can be opened at %2 bytes at most (%3)</source>
        <translation>le chemin fait %1 octets, et un fichier de table s’ouvre à %2 octets au plus (%3)</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>العمود %1 خارج أعمدة الشبكة (عددها %2)</source>
        <translation>La colonne %1 est hors des %2 colonnes de la grille</translation>
    </message>
</context>
<context>
    <name>TextFabric</name>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>Damaged Text-Fabric file %1: %2</source>
        <translation>Fichier Text-Fabric endommagé %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the Text-Fabric file %1: %2</source>
        <translation>Impossible de lire le fichier Text-Fabric %1 : %2</translation>
    </message>
    <message>
        <source>Damaged Text-Fabric file %1: it does not start with a header of &apos;@&apos; lines</source>
        <translation>Fichier Text-Fabric endommagé %1 : il ne commence pas par un en-tête de lignes « @ »</translation>
    </message>
    <message>
        <source>its header does not end with an empty line</source>
        <translation>son en-tête ne se termine pas par une ligne vide</translation>
    </message>
    <message>
        <source>its header starts with %1 where %2 was expected</source>
        <translation>son en-tête commence par %1 là où %2 était attendu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a node number</source>
        <translation>« %1 » n&apos;est pas un numéro de nœud</translation>
    </message>
    <message>
        <source>a node list is empty</source>
        <translation>une liste de nœuds est vide</translation>
    </message>
    <message>
        <source>the range %1-%2 runs backwards</source>
        <translation>l&apos;intervalle %1-%2 est à rebours</translation>
    </message>
    <message>
        <source>node %1 is beyond the last node, %2</source>
        <translation>le nœud %1 est au-delà du dernier nœud, %2</translation>
    </message>
    <message>
        <source>node %1 does not come after node %2</source>
        <translation>le nœud %1 ne vient pas après le nœud %2</translation>
    </message>
    <message>
        <source>a value for node %1, beyond the last node, %2</source>
        <translation>une valeur pour le nœud %1, au-delà du dernier nœud, %2</translation>
    </message>
    <message>
        <source>a node type without a name</source>
        <translation>un type de nœud sans nom</translation>
    </message>
    <message>
        <source>the nodes of type %1 are not one run</source>
        <translation>les nœuds de type %1 ne forment pas une suite continue</translation>
    </message>
    <message>
        <source>Damaged Text-Fabric file %1: no node type starts at node 1</source>
        <translation>Fichier Text-Fabric endommagé %1 : aucun type de nœud ne commence au nœud 1</translation>
    </message>
    <message>
        <source>The Text-Fabric folder %1 has no nodes of type %2</source>
        <translation>Le dossier Text-Fabric %1 n&apos;a pas de nœuds de type %2</translation>
    </message>
    <message>
        <source>a line gives the slots of more than one node</source>
        <translation>une ligne donne les segments de plus d&apos;un nœud</translation>
    </message>
    <message>
        <source>slots for node %1, beyond the last node, %2</source>
        <translation>des segments pour le nœud %1, au-delà du dernier nœud, %2</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>أدوات</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>فحص ادعاء</source>
        <translation>Vérifier une affirmation</translation>
    </message>
    <message>
        <source>مقارنة</source>
        <translation>Comparaison</translation>
    </message>
</context>
<context>
    <name>Transliteration</name>
    <message>
        <source>&apos;%1&apos; is not a symbol of the corpus&apos;s transliteration (at %2 in &quot;%3&quot;)</source>
        <translation>« %1 » n&apos;est pas un symbole de la translittération du corpus (position %2 dans « %3 »)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no symbol in the corpus&apos;s transliteration (at %2 in &quot;%3&quot;)</source>
        <translation>« %1 » n&apos;a pas de symbole dans la translittération du corpus (position %2 dans « %3 »)</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>الملف الشخصي «%1» غير محمّل؛ المحمّلة: %2</source>
        <translation>Le profil « %1 » n’est pas chargé ; chargés : %2</translation>
    </message>
</context>
<context>
    <name>ViewSelection</name>
    <message>
        <source>ايات القرآن الكريم</source>
        <translation>Versets du Coran</translation>
    </message>
    <message>
        <source>حروف القرآن الكريم</source>
        <translation>Lettres du Coran</translation>
    </message>
    <message>
        <source>سور القرآن الكريم</source>
        <translation>Sourates du Coran</translation>
    </message>
    <message>
        <source>عرض افقي لحروف سور القرآن الكريم</source>
        <translation>Lettres par sourate, en ligne</translation>
    </message>
    <message>
        <source>قاموس كلمات القرآن الكريم بالتكرار</source>
        <translation>Mots du Coran, avec répétitions</translation>
    </message>
    <message>
        <source>قاموس كلمات القرآن الكريم بدون تكرار</source>
        <translation>Mots du Coran, sans répétition</translation>
    </message>
    <message>
        <source>عرض عمودي لحروف سور القرآن الكريم 1</source>
        <translation>Lettres par sourate, en colonne 1</translation>
    </message>
    <message>
        <source>عرض عمودي لحروف سور القرآن الكريم 2</source>
        <translation>Lettres par sourate, en colonne 2</translation>
    </message>
    <message>
        <source>عرض نص القرآن 19 حرف للسطر</source>
        <translation>Texte du Coran, 19 lettres par ligne</translation>
    </message>
    <message>
        <source> عرض نص القرآن الكريم آية آية</source>
        <translation>Le texte du Coran, verset par verset</translation>
    </message>
    <message>
        <source> عرض نص القرآن الكريم حرف حرف</source>
        <translation>Le texte du Coran, lettre par lettre</translation>
    </message>
    <message>
        <source>عرض سور القرآن الكريم</source>
        <translation>Les sourates du Coran</translation>
    </message>
    <message>
        <source>عرض حروف سور القرآن الكريم 1</source>
        <translation>Lettres des sourates 1</translation>
    </message>
    <message>
        <source>عرض حروف سور القرآن الكريم 2</source>
        <translation>Lettres des sourates 2</translation>
    </message>
    <message>
        <source>عرض عمودي لحروف سور القرآن الكريم</source>
        <translation>Lettres par sourate, en colonne</translation>
    </message>
    <message>
        <source>كلمات القرآن بصرفها</source>
        <translation>Mots du Coran et leur morphologie</translation>
    </message>
    <message>
        <source>عرض كلمات القرآن الكريم بصرفها مقطعا مقطعا</source>
        <translation>Les mots du Coran et leur morphologie, segment par segment</translation>
    </message>
</context>
<context>
    <name>XlsxFile</name>
    <message>
        <source>Cannot save the workbook &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer le classeur « %1 » : %2</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Not enough memory to build the workbook</source>
        <translation>Mémoire insuffisante pour construire le classeur</translation>
    </message>
    <message>
        <source>%1 (while creating the file)</source>
        <translation>%1 (à la création du fichier)</translation>
    </message>
    <message>
        <source>%1 (in a temporary file of the spreadsheet library)</source>
        <translation>%1 (dans un fichier temporaire de la bibliothèque de tableur)</translation>
    </message>
    <message>
        <source>%1 (while writing the compressed workbook)</source>
        <translation>%1 (à l’écriture du classeur compressé)</translation>
    </message>
    <message>
        <source>The spreadsheet library failed while compressing the workbook</source>
        <translation>La bibliothèque de tableur a échoué en compressant le classeur</translation>
    </message>
    <message>
        <source>The sheet name is not valid</source>
        <translation>Le nom de la feuille n’est pas valide</translation>
    </message>
    <message>
        <source>A text is longer than the 32,767 characters a cell may hold</source>
        <translation>Un texte dépasse les 32 767 caractères qu’une cellule peut contenir</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>تعذر تحميل ترجمة الواجهة، فتبقى بالعربية.</source>
        <translation>La traduction de l’interface n’a pas pu être chargée ; l’interface reste en arabe.</translation>
    </message>
</context>
<context>
    <name>velmora::CategoryButtons</name>
    <message>
        <source>قائمة العروض</source>
        <translation>Liste des vues</translation>
    </message>
</context>
<context>
    <name>velmora::ExportProgressWindow</name>
    <message>
        <source>Cells filled: %1</source>
        <translation>Cellules remplies : %1</translation>
    </message>
</context>
<context>
    <name>velmora::FilterBar</name>
    <message>
        <source>بين</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>ضمن القائمة</source>
        <translation>dans la liste</translation>
    </message>
    <message>
        <source>يحتوي</source>
        <translation>contient</translation>
    </message>
    <message>
        <source>يبدأ بـ</source>
        <translation>commence par</translation>
    </message>
    <message>
        <source>ينتهي بـ</source>
        <translation>se termine par</translation>
    </message>
    <message>
        <source>تعبير نمطي</source>
        <translation>expression régulière</translation>
    </message>
    <message>
        <source>الحقل</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>أو تعبير كامل: SORANO = 50 and HARF = &apos;ق&apos;</source>
        <translation>ou une expression complète : SORANO = 50 and HARF = &apos;ق&apos;</translation>
    </message>
    <message>
        <source>وفي نص المدينة</source>
        <translation>et dans le texte de Médine</translation>
    </message>
    <message>
        <source>تجاهل التشكيل وصور الألف</source>
        <translation>Ignorer les voyelles et les formes de l’alif</translation>
    </message>
    <message>
        <source>الحركات والعلامات والتطويل؛ أ إ آ ٱ = ا، ة = ه، ى = ي، ؤ = و، ئ = ي</source>
        <translation>Voyelles, signes et tatweel ; أ إ آ ٱ = ا, ة = ه, ى = ي, ؤ = و, ئ = ي</translation>
    </message>
    <message>
        <source>تطبيق</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>ترشيح:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>الحقل %1 يأخذ عددًا صحيحًا، و«%2» ليس عددًا صحيحًا</source>
        <translation>Le champ %1 prend un nombre entier, et « %2 » n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>«بين» تأخذ قيمتين يفصل بينهما فراغ أو فاصلة، مثل: 10 19</source>
        <translation>« entre » prend deux valeurs séparées par une espace ou une virgule, par exemple : 10 19</translation>
    </message>
    <message>
        <source>إيقاف</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>إيقاف الترشيح الجاري (Esc)؛ يبقى الترشيح السابق</source>
        <translation>Arrêter le filtre en cours de calcul (Échap) ; le filtre précédent reste</translation>
    </message>
    <message>
        <source>تم فحص %1 من %2 سجلًا</source>
        <translation>%1 enregistrements sur %2 vérifiés</translation>
    </message>
    <message>
        <source>يقبل القسمة على</source>
        <translation>divisible par</translation>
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
Lettre : %2
Nombre : %3
Part des lettres de la sourate : %4</translation>
    </message>
</context>
<context>
    <name>velmora::PasteCountWindow</name>
    <message>
        <source>عد حروف نص ملصوق</source>
        <translation>Compter les lettres d’un texte collé</translation>
    </message>
    <message>
        <source>الصق النص هنا</source>
        <translation>Collez le texte ici</translation>
    </message>
    <message>
        <source>الحرف</source>
        <translation>Lettre</translation>
    </message>
    <message>
        <source>العدد</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>لصق</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>الحروف: %1، باقي قسمتها على 19: %2، الكلمات: %3</source>
        <translation>Lettres : %1, reste de la division par 19 : %2, mots : %3</translation>
    </message>
    <message>
        <source>محارف ليست حروفا ولم تعد: %1</source>
        <translation>Caractères qui ne sont pas des lettres, non comptés : %1</translation>
    </message>
    <message>
        <source>ملف شخصي، ثم +مفتاح=قيمة لكل قاعدة تغيَّر، مثل tanzil+basmala=count</source>
        <translation>Un profil, puis +clé=valeur pour chaque règle changée, par exemple tanzil+basmala=count</translation>
    </message>
    <message>
        <source>المتغير</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>لا ملف شخصي اسمه «%1»؛ المتاحة: %2</source>
        <translation>Aucun profil ne s’appelle « %1 » ; profils proposés : %2</translation>
    </message>
    <message>
        <source>قواعد العد: %1</source>
        <translation>Règles de comptage : %1</translation>
    </message>
    <message>
        <source>كل القواعد قواعد الملف الشخصي %1 (قاعدة الفصل بين الكلمات: %2)</source>
        <translation>Toutes les règles sont celles du profil %1 (règle des mots : %2)</translation>
    </message>
    <message>
        <source>ما يخالف قواعد الملف الشخصي %1:</source>
        <translation>Diffère des règles du profil %1 :</translation>
    </message>
    <message>
        <source>المتغير لا يقرأ: %1</source>
        <translation>La variante est illisible : %1</translation>
    </message>
    <message>
        <source>صحح المتغير ليعد النص</source>
        <translation>Corrigez la variante pour compter le texte</translation>
    </message>
</context>
<context>
    <name>velmora::SuraPicker</name>
    <message>
        <source>الكل</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>مكية</source>
        <translation>Mecquoises</translation>
    </message>
    <message>
        <source>مدنية</source>
        <translation>Médinoises</translation>
    </message>
</context>
<context>
    <name>velmora::TFormAbout</name>
    <message>
        <source>عن البرنامج</source>
        <translation>À propos de Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::TFormCharts</name>
    <message>
        <source>ترتيب المصحف</source>
        <translation>Ordre du mushaf</translation>
    </message>
    <message>
        <source>ترتيب النزول</source>
        <translation>Ordre de révélation</translation>
    </message>
    <message>
        <source>رسوم بيانية</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>الحروف</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>خريطة حرارية</source>
        <translation>Carte de chaleur</translation>
    </message>
    <message>
        <source>أحجام السور</source>
        <translation>Taille des sourates</translation>
    </message>
    <message>
        <source>السور المختارة (لا شيء: النص كله)</source>
        <translation>Sourates choisies (aucune : le texte entier)</translation>
    </message>
    <message>
        <source>مقارنة بتحديد ثان (بالنسب)</source>
        <translation>Comparer à une seconde sélection (en proportions)</translation>
    </message>
    <message>
        <source>التحديد الثاني (لا شيء: النص كله)</source>
        <translation>Seconde sélection (aucune : le texte entier)</translation>
    </message>
    <message>
        <source>بترتيب الحروف</source>
        <translation>Dans l’ordre des lettres</translation>
    </message>
    <message>
        <source>حسب العدد</source>
        <translation>Par nombre</translation>
    </message>
    <message>
        <source>ترتيب الأعمدة:</source>
        <translation>Ordre des barres :</translation>
    </message>
    <message>
        <source>العدد</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>نسبة الحرف من حروف السورة</source>
        <translation>Part des lettres de la sourate</translation>
    </message>
    <message>
        <source>الصفوف:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>اللون:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>الكلمات</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>الآيات</source>
        <translation>Versets</translation>
    </message>
    <message>
        <source>أعمدة</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>خط</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>المقياس:</source>
        <translation>Mesure :</translation>
    </message>
    <message>
        <source>الشكل:</source>
        <translation>Forme :</translation>
    </message>
    <message>
        <source>الترتيب:</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>تصدير PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>تصدير SVG</source>
        <translation>Exporter en SVG</translation>
    </message>
    <message>
        <source>وارتفاع</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>النص كله</source>
        <translation>le texte entier</translation>
    </message>
    <message numerus="yes">
        <source>%n سورة</source>
        <translation>
            <numerusform>%n sourate</numerusform>
            <numerusform>%n sourates</numerusform>
        </translation>
    </message>
    <message>
        <source>عدد كل حرف: %1 (%2 حرفا)</source>
        <translation>Nombre de chaque lettre : %1 (%2 lettres)</translation>
    </message>
    <message>
        <source>نسبة كل حرف: %1 مقابل %2</source>
        <translation>Part de chaque lettre : %1 contre %2</translation>
    </message>
    <message>
        <source>السور والحروف: %1، %2</source>
        <translation>Sourates et lettres : %1, %2</translation>
    </message>
    <message>
        <source>عدد %1 في كل سورة، %2</source>
        <translation>%1 par sourate (%2)</translation>
    </message>
    <message>
        <source>تم تصدير الرسم إلى الملف:
%1</source>
        <translation>Le graphique a été exporté dans le fichier :
%1</translation>
    </message>
    <message>
        <source>تصدير الرسم المعروض إلى %1 بعرض</source>
        <translation>Exporter le graphique affiché vers %1, largeur</translation>
    </message>
</context>
<context>
    <name>velmora::TFormExport</name>
    <message>
        <source>عرض البيانات</source>
        <translation>Affichage des données</translation>
    </message>
    <message>
        <source>فتح</source>
        <comment>title of the folder dialog</comment>
        <translation>Ouvrir un dossier de corpus</translation>
    </message>
    <message>
        <source>الانتقال إلى آية</source>
        <translation>Aller au verset</translation>
    </message>
    <message>
        <source>السورة:الآية</source>
        <translation>sourate:verset</translation>
    </message>
    <message>
        <source>اكتب رقم السورة ورقم الآية على الصورة سورة:آية، مثل 50:3</source>
        <translation>Tapez le numéro de la sourate et celui du verset sous la forme sourate:verset, par exemple 50:3</translation>
    </message>
    <message>
        <source>الآية %1:%2 ليست بين السجلات المرشحة</source>
        <translation>Le verset %1:%2 n’est pas parmi les enregistrements filtrés</translation>
    </message>
    <message>
        <source>الآية %1:%2 غير موجودة</source>
        <translation>Le verset %1:%2 n’existe pas</translation>
    </message>
    <message>
        <source>بسم الله الرحمن الرحيم</source>
        <translation>Au nom de Dieu, le Tout Miséricordieux, le Très Miséricordieux</translation>
    </message>
    <message>
        <source>الإصدار %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>ملف</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>فتح</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>نسخ</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>لصق</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>غلق</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>إعانة</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>إعانة البرنامج</source>
        <translation>&amp;Aide du programme</translation>
    </message>
    <message>
        <source>عن البرنامج</source>
        <translation>À &amp;propos du programme</translation>
    </message>
    <message>
        <source>رسوم بيانية</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>عروض احصائية لمكونات نص القرآن الكريم</source>
        <translation>Statistiques du texte du Coran</translation>
    </message>
    <message>
        <source>تصدير محتوى البيانات</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>إختيار عامل الفرز</source>
        <translation>Choisir la clé de tri</translation>
    </message>
    <message>
        <source>عرض نص القرآن الكريم</source>
        <translation>Texte du Coran</translation>
    </message>
    <message>
        <source>...إختيار شكل التصدير</source>
        <translation>Choisir le format d’export...</translation>
    </message>
    <message>
        <source>تصدير الى إكسال</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>تصدير الى  CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>تفعيل التصدير</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>انقر بالماوز على عنوان العمود الذي ترغب فرزه</source>
        <translation>Cliquez sur le titre de la colonne à trier</translation>
    </message>
    <message>
        <source>عرض نص القرآن الكريم كاملا حسب الرسم الأول بدون شكل مع دمج الواو</source>
        <translation>Tout le texte du Coran dans sa graphie première, sans voyelles, waw joint</translation>
    </message>
    <message>
        <source>%1 (مرشح)</source>
        <translation>%1 (filtré)</translation>
    </message>
    <message>
        <source>الانتقال إلى آية متاح في عرض الآيات وعرض الحروف وقاموس الكلمات بالتكرار وعرض كلمات القرآن بصرفها</source>
        <translation>Aller au verset est possible dans les vues des versets, des lettres, des occurrences des mots et des mots avec leur morphologie</translation>
    </message>
    <message>
        <source>جارٍ تحميل الجدول…</source>
        <translation>chargement de la table…</translation>
    </message>
    <message>
        <source>تحميل جدول صرف الكلمات…</source>
        <translation>Chargement de la table morphologique…</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>هذه المدونة ليس فيها جدول صرف الكلمات: الملف %1 غير موجود</source>
        <translation>Ce corpus n’a pas de table morphologique : le fichier %1 est absent</translation>
    </message>
    <message>
        <source>تعذر تحميل جدول صرف الكلمات من الملف %1</source>
        <translation>La table morphologique n’a pu être chargée depuis le fichier %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>أُلغي تحميل جدول صرف الكلمات؛ اختر العرض مرة أخرى لتحميله</source>
        <translation>Le chargement de la table morphologique a été annulé ; choisissez de nouveau la vue pour la charger</translation>
    </message>
</context>
<context>
    <name>velmora::TFormH19</name>
    <message>
        <source>عرض نص القرآن 19 حرف للسطر</source>
        <translation>Le texte du Coran, 19 lettres par ligne</translation>
    </message>
    <message>
        <source>عرض نص القرآن 19 حرف للسطر</source>
        <comment>button</comment>
        <translation>19 lettres par ligne</translation>
    </message>
</context>
<context>
    <name>velmora::TFormHelp</name>
    <message>
        <source>إعانة البرنامج</source>
        <translation>Manuel de Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::TFormQuranText</name>
    <message>
        <source>FormQuranText</source>
        <translation>Texte du Coran</translation>
    </message>
</context>
<context>
    <name>velmora::TFormSGridHarf2</name>
    <message>
        <source>FormSGridHarf2</source>
        <translation>Nombre de chaque lettre par sourate</translation>
    </message>
    <message>
        <source>تحميل عدد كل حرف في كل سورة</source>
        <translation>Charger les lettres par sourate</translation>
    </message>
    <message>
        <source>Calcul Somme des Colonnes</source>
        <translation>Somme des colonnes</translation>
    </message>
    <message>
        <source>IsPrime</source>
        <translation>Premier ?</translation>
    </message>
    <message>
        <source>تصدير الجدول إلى ملف إكسال</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>Nombres des nombres premiers = %1</source>
        <translation>Nombre de nombres premiers = %1</translation>
    </message>
    <message>
        <source>Somme des nombres premiers = %1</source>
        <translation>Somme des nombres premiers = %1</translation>
    </message>
    <message>
        <source>عدد أولي</source>
        <translation>Nombre premier</translation>
    </message>
    <message>
        <source>عدد غير أولي</source>
        <translation>Nombre non premier</translation>
    </message>
</context>
<context>
    <name>velmora::Table</name>
    <message>
        <source>Table &quot;%1&quot; has a field without a name</source>
        <translation>La table « %1 » a un champ sans nom</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; is declared twice in table &quot;%2&quot;</source>
        <translation>Le champ « %1 » est déclaré deux fois dans la table « %2 »</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; of table &quot;%2&quot; has the size %3</source>
        <translation>Le champ « %1 » de la table « %2 » a la taille %3</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; not found in table &quot;%2&quot;</source>
        <translation>Champ « %1 » introuvable dans la table « %2 »</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is not open</source>
        <translation>La table « %1 » n’est pas ouverte</translation>
    </message>
    <message>
        <source>Field index %1 is out of range in table &quot;%2&quot;</source>
        <translation>L’indice de champ %1 est hors limites dans la table « %2 »</translation>
    </message>
    <message>
        <source>Record %1 is out of range in table &quot;%2&quot;</source>
        <translation>L’enregistrement %1 est hors limites dans la table « %2 »</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is not in edit mode</source>
        <translation>La table « %1 » n’est pas en mode édition</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; of table &quot;%2&quot; must have a value</source>
        <translation>Le champ « %1 » de la table « %2 » doit avoir une valeur</translation>
    </message>
    <message>
        <source>An index of table &quot;%1&quot; needs a name</source>
        <translation>Un index de la table « %1 » doit avoir un nom</translation>
    </message>
    <message>
        <source>Index &quot;%1&quot; not found in table &quot;%2&quot;</source>
        <translation>Index « %1 » introuvable dans la table « %2 »</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no active index to search</source>
        <translation>La table « %1 » n’a pas d’index actif où chercher</translation>
    </message>
    <message>
        <source>The records of table &quot;%1&quot; changed while its filter was computed; apply the filter again</source>
        <translation>Les enregistrements de la table « %1 » ont changé pendant le calcul de son filtre ; appliquez le filtre de nouveau</translation>
    </message>
</context>
<context>
    <name>velmora::claims</name>
    <message>
        <source>تقرير فحص ادعاء</source>
        <translation>Rapport de vérification d&apos;une affirmation</translation>
    </message>
    <message>
        <source>الادعاء</source>
        <translation>L&apos;affirmation</translation>
    </message>
    <message>
        <source>الجواب</source>
        <translation>La réponse</translation>
    </message>
    <message>
        <source>القيمة حسب %1: %2 — %3</source>
        <translation>Valeur selon %1 : %2 — %3</translation>
    </message>
    <message>
        <source>القواعد الحاسمة:</source>
        <translation>Règles décisives :</translation>
    </message>
    <message>
        <source>جدول المتغيرات</source>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>المتغير</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>الحكم</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>الصدفة</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>%1 سحبة، البذرة %2: %3 منها تحقق الخاصية (%4)، مجال الثقة 95٪ (ويلسون) من %5 إلى %6؛ التقدير الساذج %7</source>
        <translation>%1 tirages, graine %2 : %3 ont la propriété (%4), intervalle à 95 % (Wilson) de %5 à %6 ; estimation naïve %7</translation>
    </message>
    <message>
        <source>النسبة الدقيقة بالعد الكامل: %1</source>
        <translation>Proportion exacte, comptée entièrement : %1</translation>
    </message>
    <message>
        <source>ما يعرضه النص من كميات بهذا الشكل</source>
        <translation>Quantités de cette forme dans le texte</translation>
    </message>
    <message>
        <source>%1 منها %2 تحقق الخاصية (عد دقيق)</source>
        <translation>%1, dont %2 ont la propriété (compte exact)</translation>
    </message>
    <message>
        <source>%1 منها نحو %2 تحقق الخاصية (تقدير من السحبات)</source>
        <translation>%1, dont environ %2 ont la propriété (estimé d&apos;après les tirages)</translation>
    </message>
    <message>
        <source>البواقي بالقسمة على</source>
        <translation>Restes de la division par</translation>
    </message>
    <message>
        <source>البرنامج: Velmora %1</source>
        <translation>Programme : Velmora %1</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر: %1 من %2 سحبة تحقق الخاصية في واحد على الأقل من المتغيرات الـ%3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6.</source>
        <translation>Hasard avec les règles choisies après coup : %1 des %2 tirages ont la propriété sous au moins une des %3 variantes, proportion %4, intervalle à 95 % de %5 à %6.</translation>
    </message>
    <message>
        <source>النص المعدود</source>
        <translation>texte compté</translation>
    </message>
    <message>
        <source>نص تنزيل</source>
        <translation>texte Tanzil</translation>
    </message>
    <message>
        <source>نص مصحف المدينة</source>
        <translation>texte du mushaf de Médine</translation>
    </message>
    <message>
        <source>معطيات السور</source>
        <translation>données des sourates</translation>
    </message>
    <message>
        <source>قواعد الحروف</source>
        <translation>règles des lettres</translation>
    </message>
    <message>
        <source>تاريخ التقرير ووقته: %1</source>
        <translation>Date et heure du rapport : %1</translation>
    </message>
    <message>
        <source>الأمر الذي يعيد هذا الفحص بعينه:</source>
        <translation>La commande qui refait exactement cette vérification :</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>الملف الشخصي %1 بقواعده هو</source>
        <translation>le profil %1 avec ses propres règles</translation>
    </message>
    <message>
        <source>الملف الشخصي %1 بقواعده، إلا هذه: %2</source>
        <translation>le profil %1 avec ses propres règles sauf celles-ci : %2</translation>
    </message>
    <message>
        <source>؛ </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>القاعدة</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>ما تفعله</source>
        <translation>Ce qu’elle fait</translation>
    </message>
    <message>
        <source>(المعتاد)</source>
        <translation>(par défaut)</translation>
    </message>
    <message>
        <source>معاني القواعد</source>
        <translation>Sens des règles</translation>
    </message>
    <message>
        <source>يكتب المتغير اسم الملف الشخصي ثم كل قاعدة يغيّرها: tanzil+basmala=count. هذه القواعد وقيمها:</source>
        <translation>Une variante s’écrit avec le nom du profil, puis chaque règle qu’elle change : tanzil+basmala=count. Voici les règles et leurs valeurs :</translation>
    </message>
    <message>
        <source>المتغير المختار: %1</source>
        <translation>La variante choisie : %1</translation>
    </message>
    <message>
        <source>النصوص المعدودة</source>
        <translation>Les textes comptés</translation>
    </message>
    <message>
        <source>النص</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>الاسم والإصدار</source>
        <translation>Nom et version</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>جُرّب الادعاء حسب %1 متغيرا؛ %2 منها تغيّر الحكم.</source>
        <translation>L’affirmation a été essayée selon %1 variantes ; %2 d’entre elles changent le verdict.</translation>
    </message>
    <message>
        <source>المتغيرات التي تغيّر الحكم</source>
        <translation>Les variantes qui changent le verdict</translation>
    </message>
    <message>
        <source>ما يغيّره</source>
        <translation>Ce qu’elle change</translation>
    </message>
    <message>
        <source>المتغيرات الأخرى، سطر لكل نتيجة</source>
        <translation>Les autres variantes, une ligne par résultat</translation>
    </message>
    <message>
        <source>عدد المتغيرات</source>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>توزيع القيم المسحوبة</source>
        <translation>Répartition des valeurs tirées</translation>
    </message>
    <message>
        <source>ملحق: كل المتغيرات</source>
        <translation>Annexe : toutes les variantes</translation>
    </message>
    <message>
        <source>التراخيص</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>لا تقدير للصدفة: %1.</source>
        <translation>Hasard non estimable : %1.</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر (%1 متغيرا): لا تقدير، %2.</source>
        <translation>Hasard avec les règles choisies après coup (%1 variantes) : non estimable, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::claims::CatalogueTab</name>
    <message>
        <source>افحص ادعاءات الفهرس</source>
        <translation>Vérifier les affirmations du catalogue</translation>
    </message>
    <message>
        <source>ادعاءات منشورة، كل منها بالرقم الذي يذكره مصدره، تفحص كلها بقواعد المتغير المختار وبكل المتغيرات المجربة.</source>
        <translation>Des affirmations publiées, chacune avec le chiffre que donne sa source, toutes vérifiées selon les règles de la variante choisie et sous chaque variante essayée.</translation>
    </message>
    <message>
        <source>الادعاء</source>
        <translation>Affirmation</translation>
    </message>
    <message>
        <source>المنشور</source>
        <translation>Publié</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>الحكم</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>مطابق للمنشور</source>
        <translation>Chiffre publié retrouvé</translation>
    </message>
    <message>
        <source>المتغيرات التي يصح فيها</source>
        <translation>Variantes où elle est vraie</translation>
    </message>
    <message>
        <source>الصدفة</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر</source>
        <translation>Hasard avec les règles choisies après coup</translation>
    </message>
    <message>
        <source>المصدر</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>لم تحمّل النصوص بعد</source>
        <translation>Les textes ne sont pas encore chargés</translation>
    </message>
    <message>
        <source>فحص ادعاءات الفهرس في كل المتغيرات…</source>
        <translation>Vérification des affirmations du catalogue sous chaque variante…</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 ادعاء: يطابق الرقم المنشور في %2، وتصح الخاصية في %3، بالبذرة %4.</source>
        <translation>%1 affirmations : le chiffre publié est retrouvé pour %2, la propriété est vraie pour %3, avec la graine %4.</translation>
    </message>
    <message>
        <source>لم يفحص %1 منها؛ السبب في تلميح كل صف.</source>
        <translation>%1 d’entre elles n’ont pas été vérifiées ; l’infobulle de chaque ligne dit pourquoi.</translation>
    </message>
    <message>
        <source>لم يفحص</source>
        <translation>non vérifiée</translation>
    </message>
    <message>
        <source>%1 (من %2 إلى %3)</source>
        <translation>%1 (de %2 à %3)</translation>
    </message>
    <message>
        <source>نعم</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>لا</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1 من %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>لا تقدير: مجموع أجزاء على حروف وسور مختلفة ليس له شكل واحد يسحب</source>
        <translation>Non estimé : une somme de parties sur des lettres et des sourates différentes n’a pas de forme unique à tirer</translation>
    </message>
    <message>
        <source>%1 (من %2 إلى %3؛ %4 متغيرا)</source>
        <translation>%1 (de %2 à %3 ; %4 variantes)</translation>
    </message>
    <message>
        <source>نسبة الكميات المسحوبة من الشكل نفسه التي لها الخاصية بقواعد المتغير المختار</source>
        <translation>La part des quantités de même forme tirées qui ont la propriété selon les règles de la variante choisie</translation>
    </message>
    <message>
        <source>نسبة الكميات المسحوبة التي يعطيها أي من المتغيرات المجربة الخاصية، كما لو اختيرت قواعد العد بعد النظر في الأعداد</source>
        <translation>La part des quantités tirées auxquelles l’une des variantes essayées donne la propriété, comme si les règles de comptage étaient choisies après avoir vu les nombres</translation>
    </message>
    <message>
        <source>لا تقدير</source>
        <translation>non estimable</translation>
    </message>
    <message>
        <source>لا تقدير (%1 متغيرا)</source>
        <translation>non estimable (%1 variantes)</translation>
    </message>
    <message>
        <source>لا تقدير: %1</source>
        <translation>Non estimable : %1</translation>
    </message>
</context>
<context>
    <name>velmora::claims::ClaimWindow</name>
    <message>
        <source>فحص ادعاء</source>
        <translation>Vérifier une affirmation</translation>
    </message>
    <message>
        <source>عدد الحروف</source>
        <translation>Nombre des lettres</translation>
    </message>
    <message>
        <source>عدد كلمة</source>
        <translation>Nombre d&apos;un mot</translation>
    </message>
    <message>
        <source>عدد كل الحروف</source>
        <translation>Nombre de lettres</translation>
    </message>
    <message>
        <source>عدد الكلمات</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>عدد الآيات</source>
        <translation>Nombre de versets</translation>
    </message>
    <message>
        <source>مجموع أرقام الآيات التي فيها الحروف أو الكلمة</source>
        <translation>Somme des numéros des versets où figurent les lettres ou le mot</translation>
    </message>
    <message>
        <source>مجموع أرقام السور التي فيها الحروف أو الكلمة</source>
        <translation>Somme des numéros des sourates où figurent les lettres ou le mot</translation>
    </message>
    <message>
        <source>مجموع الجمل</source>
        <translation>Somme abjad</translation>
    </message>
    <message>
        <source>الكمية</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>الحروف</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>مع توحيد الرسم</source>
        <translation>avec normalisation</translation>
    </message>
    <message>
        <source>الكلمة</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>النص كله</source>
        <translation>Tout le texte</translation>
    </message>
    <message>
        <source>سور</source>
        <translation>Sourates</translation>
    </message>
    <message>
        <source>السور المفتتحة بالحروف</source>
        <translation>Sourates ouvertes par les lettres</translation>
    </message>
    <message>
        <source>آيات</source>
        <translation>Versets</translation>
    </message>
    <message>
        <source>النطاق</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>يقبل القسمة على</source>
        <translation>divisible par</translation>
    </message>
    <message>
        <source>يساوي</source>
        <translation>égal à</translation>
    </message>
    <message>
        <source>عدد أولي</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>الخاصية</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>المتغير</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>البذرة</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>تحقق</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>حفظ التقرير</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>الحكم</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>خانة النطاق: «%1» ليست قائمة سور من 1 إلى 114</source>
        <translation>Case de portée : « %1 » n&apos;est pas une liste de sourates de 1 à 114</translation>
    </message>
    <message>
        <source>خانة النطاق: اكتب حروف الفواتح، مثل ق أو حم</source>
        <translation>Case de portée : saisissez les lettres initiales, comme ق ou حم</translation>
    </message>
    <message>
        <source>خانة النطاق: «%1» ليست مدى آيات مثل 2:1-2:20</source>
        <translation>Case de portée : « %1 » n&apos;est pas un intervalle de versets comme 2:1-2:20</translation>
    </message>
    <message>
        <source>القاسم يجب أن يكون 2 أو أكثر</source>
        <translation>Le diviseur doit être au moins 2</translation>
    </message>
    <message>
        <source>البذرة «%1» ليست عددا صحيحا موجبا</source>
        <translation>La graine « %1 » n&apos;est pas un entier positif inférieur à 2^53</translation>
    </message>
    <message>
        <source>فحص الادعاء في كل المتغيرات…</source>
        <translation>Vérification de l&apos;affirmation dans chaque variante…</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message>
        <source>الصدفة (%1): %2 سحبة بالبذرة %3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6، التقدير الساذج %7.</source>
        <translation>Hasard (%1) : %2 tirages avec la graine %3, proportion %4, intervalle à 95 % de %5 à %6, estimation naïve %7.</translation>
    </message>
    <message>
        <source>يعرض النص %1 كمية من هذا الشكل (%2)، منها %3 تحقق الخاصية (عد دقيق).</source>
        <translation>Le texte offre %1 quantités de cette forme (%2), dont %3 ont la propriété (compte exact).</translation>
    </message>
    <message>
        <source>يعرض النص %1 كمية من هذا الشكل (%2)، منها نحو %3 تحقق الخاصية (تقدير).</source>
        <translation>Le texte offre %1 quantités de cette forme (%2), dont environ %3 ont la propriété (estimation).</translation>
    </message>
    <message>
        <source>افحص ادعاء قبل حفظ التقرير</source>
        <translation>Vérifiez une affirmation avant d&apos;enregistrer le rapport</translation>
    </message>
    <message>
        <source>لم تحمّل النصوص بعد</source>
        <translation>Les textes ne sont pas encore chargés</translation>
    </message>
    <message>
        <source>عدد السور</source>
        <translation>Nombre de sourates</translation>
    </message>
    <message>
        <source>عدد البسملات غير المرقمة</source>
        <translation>Nombre de basmalas non numérotées</translation>
    </message>
    <message>
        <source>عدد عائلة كلمة (مع السوابق)</source>
        <translation>Nombre d’une famille de mots (avec ses particules)</translation>
    </message>
    <message>
        <source>عدد عبارة</source>
        <translation>Nombre d’une expression</translation>
    </message>
    <message>
        <source>42,50 أو 1-10 أو حم أو 2:1-2:20,10:1-114:6</source>
        <translation>42,50 ou 1-10 ou حم ou 2:1-2:20,10:1-114:6</translation>
    </message>
    <message>
        <source>9:128-129</source>
        <translation>9:128-129</translation>
    </message>
    <message>
        <source>عدا الآيات</source>
        <translation>Sauf les versets</translation>
    </message>
    <message>
        <source>خانة الكلمة: %1</source>
        <translation>Case du mot : %1</translation>
    </message>
    <message>
        <source>خانة الحروف: %1</source>
        <translation>Case des lettres : %1</translation>
    </message>
    <message>
        <source>خانة الاستثناء: «%1» ليست آيات مثل 9:128-129</source>
        <translation>Case des exceptions : « %1 » n’est pas une liste de versets comme 9:128-129</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>الصيغ المعدودة: %1</source>
        <translation>Formes comptées : %1</translation>
    </message>
    <message>
        <source>%1 (لا توجد: %2)</source>
        <translation>%1 (absentes : %2)</translation>
    </message>
    <message>
        <source>%1 سحبة كانت قيمتها 0 (غير موجود: لا تحسب محققة للخاصية).</source>
        <translation>%1 tirages valaient 0 (absent : non comptés comme ayant la propriété).</translation>
    </message>
    <message>
        <source>النسبة الدقيقة بالعد الكامل: %1.</source>
        <translation>Proportion exacte, comptée entièrement : %1.</translation>
    </message>
    <message>
        <source>أي: كم مرة تحقق كمية من هذا الشكل الخاصية بقواعد العد المختارة.</source>
        <translation>C’est-à-dire : combien de fois une quantité de cette forme a la propriété selon les règles de comptage choisies.</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر: %1 من %2 سحبة تحقق الخاصية في واحد على الأقل من المتغيرات الـ%3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6.</source>
        <translation>Hasard avec les règles choisies après coup : %1 des %2 tirages ont la propriété sous au moins une des %3 variantes, proportion %4, intervalle à 95 % de %5 à %6.</translation>
    </message>
    <message>
        <source>أي: كم مرة يعطيها أحد المتغيرات المجربة الخاصية، وهو الرقم المنصف إذا اختيرت القواعد بعد رؤية الأعداد.</source>
        <translation>C’est-à-dire : combien de fois une des variantes essayées lui donne la propriété ; le chiffre équitable quand les règles ont été choisies après avoir vu les nombres.</translation>
    </message>
    <message>
        <source>تغيّر الادعاء بعد فحصه: افحصه من جديد قبل حفظ التقرير</source>
        <translation>La revendication a changé après sa vérification : vérifiez-la de nouveau avant d’enregistrer le rapport</translation>
    </message>
    <message>
        <source>ادعاء</source>
        <translation>Affirmation</translation>
    </message>
    <message>
        <source>الفهرس</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>بحث</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>تقرير PDF (*.pdf)</source>
        <translation>Rapport PDF (*.pdf)</translation>
    </message>
    <message>
        <source>صفحة HTML (*.html *.htm)</source>
        <translation>Page HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>حُفظ التقرير في %1</source>
        <translation>Le rapport a été enregistré dans %1</translation>
    </message>
    <message>
        <source>اسم التقرير ينتهي بـ .pdf أو .html: %1</source>
        <translation>Le nom d’un rapport se termine par .pdf ou .html : %1</translation>
    </message>
    <message>
        <source>الصدفة (%1): لا تقدير، %2.</source>
        <translation>Hasard (%1) : non estimable, %2.</translation>
    </message>
    <message>
        <source>الصدفة مع اختيار القواعد بعد النظر (%1 متغيرا): لا تقدير، %2.</source>
        <translation>Hasard avec les règles choisies après coup (%1 variantes) : non estimable, %2.</translation>
    </message>
    <message>
        <source>عدد كلمات مدخل معجمي (من جدول الصرف)</source>
        <translation>nombre de mots d&apos;un lemme (d&apos;après la table morphologique)</translation>
    </message>
    <message>
        <source>عدد كلمات جذر (من جدول الصرف)</source>
        <translation>nombre de mots d&apos;une racine (d&apos;après la table morphologique)</translation>
    </message>
    <message>
        <source>كل الأعداد</source>
        <translation>tout nombre</translation>
    </message>
    <message>
        <source>المفرد</source>
        <translation>singulier</translation>
    </message>
    <message>
        <source>المثنى</source>
        <translation>duel</translation>
    </message>
    <message>
        <source>الجمع</source>
        <translation>pluriel</translation>
    </message>
    <message>
        <source>دون سوابق ولواحق</source>
        <translation>sans affixes</translation>
    </message>
    <message>
        <source>الكلمات التي ليس فيها سابقة ولا لاحقة غير أداة التعريف</source>
        <translation>les mots sans préfixe ni suffixe autre que l&apos;article</translation>
    </message>
</context>
<context>
    <name>velmora::claims::ComparisonWindow</name>
    <message>
        <source>مقارنة</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>قارن</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>أ:</source>
        <translation>A :</translation>
    </message>
    <message>
        <source>ب:</source>
        <translation>B :</translation>
    </message>
    <message>
        <source>السورة</source>
        <translation>Sourate</translation>
    </message>
    <message>
        <source>الآية</source>
        <translation>Verset</translation>
    </message>
    <message>
        <source>حروف أ</source>
        <translation>Lettres A</translation>
    </message>
    <message>
        <source>حروف ب</source>
        <translation>Lettres B</translation>
    </message>
    <message>
        <source>كلمات أ</source>
        <translation>Mots A</translation>
    </message>
    <message>
        <source>كلمات ب</source>
        <translation>Mots B</translation>
    </message>
    <message>
        <source>اختر المتغيرين للمقارنة</source>
        <translation>Choisissez les deux variantes à comparer</translation>
    </message>
    <message>
        <source>المقارنة جارية…</source>
        <translation>Comparaison en cours…</translation>
    </message>
    <message>
        <source>لم تحمّل النصوص بعد</source>
        <translation>Les textes ne sont pas encore chargés</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>سلم الألوان: لكل حرف سلمه (أشد لون لأكبر فرق في عمود الحرف)</source>
        <translation>Échelle de couleurs : une par lettre (la couleur la plus forte pour le plus grand écart de la colonne)</translation>
    </message>
    <message>
        <source>سلم الألوان: سلم واحد لكل الحروف (أشد لون لأكبر فرق في الجدول)</source>
        <translation>Échelle de couleurs : une seule pour toutes les lettres (la couleur la plus forte pour le plus grand écart du tableau)</translation>
    </message>
    <message>
        <source>أ: %1</source>
        <translation>A : %1</translation>
    </message>
    <message>
        <source>ب: %1</source>
        <translation>B : %1</translation>
    </message>
    <message>
        <source>أ = %1، ب = %2: الفرق الصافي (أ − ب) %3 حرفا؛ مجموع الفروق المطلقة %4 حرفا؛ %5 آية مختلفة</source>
        <translation>A = %1, B = %2 : écart net (A − B) %3 lettres ; somme des écarts absolus %4 lettres ; %5 versets diffèrent</translation>
    </message>
    <message>
        <source>أ: %1، الآية %2</source>
        <translation>A : %1, verset %2</translation>
    </message>
    <message>
        <source>ب: %1، الآية %2</source>
        <translation>B : %1, verset %2</translation>
    </message>
</context>
<context>
    <name>velmora::claims::DifferenceModel</name>
    <message>
        <source>السورة %1، الحرف %2: %3 − %4 = %5</source>
        <translation>Sourate %1, lettre %2 : %3 − %4 = %5</translation>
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
        <translation>Chaque lettre dans chaque sourate</translation>
    </message>
    <message>
        <source>كل حرف في كل سورتين</source>
        <translation>Chaque lettre dans chaque paire de sourates</translation>
    </message>
    <message>
        <source>كل صيغة كلمة في النص كله</source>
        <translation>Chaque forme de mot dans tout le texte</translation>
    </message>
    <message>
        <source>كل عائلة كلمة في النص كله</source>
        <translation>Chaque famille de mots dans tout le texte</translation>
    </message>
    <message>
        <source>يقبل القسمة على</source>
        <translation>Divisible par</translation>
    </message>
    <message>
        <source>يساوي</source>
        <translation>Égal à</translation>
    </message>
    <message>
        <source>عدد أولي</source>
        <translation>Nombre premier</translation>
    </message>
    <message>
        <source>مع توحيد الرسم</source>
        <translation>Avec graphie unifiée</translation>
    </message>
    <message>
        <source>ابحث</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>كل كمية من شكل تقدير الصدفة تحقق الخاصية بقواعد المتغير المختار؛ الكمية 0 غير موجودة ولا تذكر. انقر صفا مرتين لفحص ادعائه.</source>
        <translation>Chaque quantité d&apos;une forme de l&apos;estimation du hasard qui a la propriété selon les règles de la variante choisie ; une quantité de 0 est absente et n&apos;est pas listée. Double-cliquez sur une ligne pour vérifier son affirmation.</translation>
    </message>
    <message>
        <source>الحرف أو الكلمة</source>
        <translation>Lettre ou mot</translation>
    </message>
    <message>
        <source>السور</source>
        <translation>Sourates</translation>
    </message>
    <message>
        <source>القيمة</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>القاسم يجب أن يكون 2 أو أكثر</source>
        <translation>Le diviseur doit valoir 2 ou plus</translation>
    </message>
    <message>
        <source>لم تحمّل النصوص بعد</source>
        <translation>Les textes ne sont pas encore chargés</translation>
    </message>
    <message>
        <source>البحث عن الكميات…</source>
        <translation>Recherche des quantités…</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>حسب %1: جُرّبت %2 كمية، منها %3 قيمتها 0 (غير موجودة)، وتحقق الخاصية %4.</source>
        <translation>Selon %1 : %2 quantités essayées, dont %3 valent 0 (absentes) ; %4 ont la propriété.</translation>
    </message>
    <message>
        <source>المعدل الساذج 1/%1 يتوقع %2 منها.</source>
        <translation>Le taux naïf 1/%1 en attend %2.</translation>
    </message>
    <message>
        <source>كل مدخل معجمي في النص كله (من جدول الصرف)</source>
        <translation>chaque lemme dans tout le texte (d&apos;après la table morphologique)</translation>
    </message>
    <message>
        <source>كل جذر في النص كله (من جدول الصرف)</source>
        <translation>chaque racine dans tout le texte (d&apos;après la table morphologique)</translation>
    </message>
</context>
<context>
    <name>velmora::counting</name>
    <message>
        <source>الصيغة «%1» لا تبدأ باسم ملف شخصي</source>
        <translation>La variante « %1 » ne commence pas par un nom de profil</translation>
    </message>
    <message>
        <source>في الصيغة «%1»: «%2» ليست على شكل مفتاح=قيمة</source>
        <translation>Dans la variante « %1 » : « %2 » n’est pas de la forme option=valeur</translation>
    </message>
    <message>
        <source>في الصيغة «%1»: لا مفتاح اسمه «%2»؛ المفاتيح: %3</source>
        <translation>Dans la variante « %1 » : il n’y a pas d’option « %2 » ; les options sont : %3</translation>
    </message>
    <message>
        <source>في الصيغة «%1»: المفتاح %2 يأخذ %3، لا «%4»</source>
        <translation>Dans la variante « %1 » : l’option %2 prend %3, pas « %4 »</translation>
    </message>
    <message>
        <source>في الصيغة «%1»: المفتاح %2 مذكور مرتين</source>
        <translation>Dans la variante « %1 » : l’option %2 est donnée deux fois</translation>
    </message>
</context>
</TS>
