<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ar">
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
    <name>main</name>
    <message>
        <source>تعذر تحميل ترجمة الواجهة، فتبقى بالعربية.</source>
        <translation>La traduction de l’interface n’a pas pu être chargée ; l’interface reste en arabe.</translation>
    </message>
</context>
</TS>
