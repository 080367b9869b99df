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
        <source>&apos;)&apos;</source>
        <translation>&apos;)&apos;</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>un nom de champ</translation>
    </message>
    <message>
        <source>&apos;and&apos; after the first value of &apos;between&apos;</source>
        <translation>&apos;and&apos; après la première valeur de &apos;between&apos;</translation>
    </message>
    <message>
        <source>&apos;(&apos; after &apos;in&apos;</source>
        <translation>&apos;(&apos; après &apos;in&apos;</translation>
    </message>
    <message>
        <source>&apos;,&apos; or &apos;)&apos; in the list of &apos;in&apos;</source>
        <translation>&apos;,&apos; ou &apos;)&apos; dans la liste de &apos;in&apos;</translation>
    </message>
    <message>
        <source>&apos;with&apos; after &apos;%1&apos;</source>
        <translation>&apos;with&apos; après &apos;%1&apos;</translation>
    </message>
    <message>
        <source>an operator (=, ≠, &lt;, ≤, &gt;, ≥, between, in, contains, starts with, ends with, matches) after the field %1</source>
        <translation>un opérateur (=, ≠, &lt;, ≤, &gt;, ≥, between, in, contains, starts with, ends with, matches) après le champ %1</translation>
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
        <source>Unknown failure</source>
        <translation>Échec inconnu</translation>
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
        <source>no value, but the field is required</source>
        <translation>aucune valeur, mais le champ est obligatoire</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>le texte n’est pas de l’UTF-8 valide</translation>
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
</context>
<context>
    <name>velmora::TFormExport</name>
    <message>
        <source>المدونة: %1</source>
        <translation>Corpus : %1</translation>
    </message>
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
        <source>الانتقال إلى آية متاح في عرض الآيات وعرض الحروف وقاموس الكلمات بالتكرار</source>
        <translation>Aller au verset fonctionne dans la vue des versets, celle des lettres et la liste des mots avec répétitions</translation>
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
        <source>عرض عمودي لحروف سور القرآن الكريم</source>
        <translation>Lettres par sourate, en colonne</translation>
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
</context>
<context>
    <name>velmora::TFormQuranText</name>
    <message>
        <source>FormQuranText</source>
        <translation>Texte du Coran</translation>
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
</context>
</TS>
