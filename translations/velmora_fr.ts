<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ar">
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
        <source>Could not create the picture file %1: %2</source>
        <translation>Impossible de créer le fichier image %1 : %2</translation>
    </message>
    <message>
        <source>Could not find a free name for the picture file %1</source>
        <translation>Aucun nom libre n’a été trouvé pour le fichier image %1</translation>
    </message>
    <message>
        <source>النسبة</source>
        <translation>Part</translation>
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
        <translation>La traduction de l’interface n’a pas pu être chargée ; l’interface reste en arabe.</translation>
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
        <source>تصدير الرسم المعروض إلى Data/Out بعرض</source>
        <translation>Exporter le graphique affiché dans Data/Out, largeur</translation>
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
</TS>
