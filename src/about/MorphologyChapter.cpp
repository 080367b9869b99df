/*
 * Builds the manual's morphology chapter as one HTML string. The public function puts the anchor
 * and main heading first, then joins the sections, each returned by a helper as a finished
 * fragment. The helpers keep no state: each takes the page object, which decides between Arabic
 * with English beside it and the installed translation alone. Two constant tables supply the rows
 * on table fields and on command options, and the figures of the worked example come from a
 * constant. Texts are looked up when a section is built, not when the tables are initialised, so a
 * chapter built after a language change follows the new language.
 */
#include "MorphologyChapter.h"

#include <iterator>

namespace velmora {

namespace {

// One row of the field table. It holds pointers to string literals, so the table owns nothing and
// needs no conversion at start-up; the text becomes a QString only when the row is written.
struct FieldText
{
    // Shown as it stands in every language and read as Latin-1, so it must stay plain ASCII.
    const char *name;
    // On the Arabic page this is the text shown; in other languages it is the key of the lookup in
    // the "HelpText" context. Changing even one character makes a new key, and until the
    // translations have it, Qt returns the Arabic itself.
    const char *arabic; // marked for translation
    // Shown only on the Arabic page, beside the Arabic, and so not marked for translation. A page
    // in English takes its words from the installed translation, not from here; a change of
    // meaning has to be made in both places.
    const char *english;
};

// What each field of the Morphology table holds, in the table's order.
const FieldText kFields[] = {
    {"SORANO", QT_TRANSLATE_NOOP("HelpText", "رقم السورة"), "sura number"},
    {"AIANO", QT_TRANSLATE_NOOP("HelpText", "رقم الآية في سورتها"), "verse number within its sura"},
    {"WORDNO", QT_TRANSLATE_NOOP("HelpText", "رقم الكلمة بين كلمات الآية في نص الملف الشخصي نفسه، من 1"),
     "number of the word among the verse's words in the profile's own text, from 1"},
    {"SEGNO", QT_TRANSLATE_NOOP("HelpText", "رقم القطعة في كلمتها، من 1"),
     "number of the segment within its word, from 1"},
    {"NODE", QT_TRANSLATE_NOOP("HelpText", "رقم القطعة (عقدتها) في المدونة"), "the corpus's node of the segment"},
    {"PARTNO",
     QT_TRANSLATE_NOOP("HelpText",
                       "1، أو 2 للجزء الثاني من قطعة تقع على كلمتين (في 37:130، وحيث يكتب نص الملف الشخصي "
                       "قطعة كلمتين)؛ مرات ورود اللمة هي الصفوف التي فيها 1"),
     "1, or 2 for the second part of a segment that runs over two words (in 37:130, and where the profile's text "
     "writes a segment as two words); a lemma's occurrences are the rows with 1"},
    {"SEGMENT", QT_TRANSLATE_NOOP("HelpText", "نص القطعة"), "the segment's text"},
    {"ROLE", QT_TRANSLATE_NOOP("HelpText", "دور القطعة في كلمتها: prefix سابقة، stem جذع، suffix لاحقة"),
     "the segment's part in its word: prefix, stem or suffix"},
    {"LEMMA", QT_TRANSLATE_NOOP("HelpText", "اللمة بالحرف العربي، دون رقم التمييز بين المتجانسات"),
     "the lemma in Arabic script, without the number that tells homonyms apart"},
    {"LEMMA_TR", QT_TRANSLATE_NOOP("HelpText", "اللمة بنقحرة المدونة كما هي، مع رقم التمييز"),
     "the lemma in the corpus's transliteration as it stands, with that number"},
    {"ROOT", QT_TRANSLATE_NOOP("HelpText", "الجذر بالحروف العربية دون مسافات، مثل يوم"),
     "the root in Arabic letters without spaces, such as يوم"},
    {"ROOT_TR", QT_TRANSLATE_NOOP("HelpText", "الجذر بنقحرة المدونة، مثل ywm"),
     "the root in the corpus's transliteration, such as ywm"},
    {"POS",
     QT_TRANSLATE_NOOP("HelpText", "قسم الكلام بوسم المدونة الإنجليزي: noun وverb وparticle وadjective وpronoun…"),
     "the part of speech, the corpus's English tag: noun, verb, particle, adjective, pronoun…"},
    {"POS_DETAIL", QT_TRANSLATE_NOOP("HelpText", "تفصيل المدونة لقسم الكلام: proper وpersonal وrelative…"),
     "the corpus's refinement of the part of speech: proper, personal, relative…"},
    {"NUMBER",
     QT_TRANSLATE_NOOP("HelpText",
                       "العدد: singular مفرد، dual مثنى، plural جمع؛ والمفرد في الأسماء والصفات والظروف ما تتركه "
                       "المدونة دون علامة؛ وفارغ حيث لا عدد"),
     "number: singular, dual or plural; for nouns, adjectives and adverbs singular is what the corpus leaves "
     "unmarked; empty where there is none"},
    {"GENDER", QT_TRANSLATE_NOOP("HelpText", "الجنس: m مذكر، f مؤنث"), "gender: m masculine, f feminine"},
    {"PERSON", QT_TRANSLATE_NOOP("HelpText", "الشخص: 1 أو 2 أو 3"), "person: 1, 2 or 3"},
    {"CASE", QT_TRANSLATE_NOOP("HelpText", "الإعراب: nominative رفع، accusative نصب، genitive جر"),
     "case: nominative, accusative or genitive"},
    {"TENSE",
     QT_TRANSLATE_NOOP("HelpText",
                       "صيغة الفعل: perfect ماض، imperfect مضارع، imperative أمر، وparticiple اسم الفاعل أو "
                       "المفعول، وverbalNoun المصدر"),
     "the verb's aspect: perfect, imperfect or imperative, and participle or verbalNoun for the derived nouns"},
    {"VOICE", QT_TRANSLATE_NOOP("HelpText", "البناء: active للمعلوم، passive للمجهول"), "voice: active or passive"},
    {"MOOD", QT_TRANSLATE_NOOP("HelpText", "حالة المضارع: subjunctive منصوب، jussive مجزوم"),
     "mood of the imperfect: subjunctive or jussive"},
    {"FORMATION", QT_TRANSLATE_NOOP("HelpText", "وزن الفعل المزيد، من II إلى XII"),
     "the derived form of the verb, II to XII"},
};

// One row of the option table, with the same roles as in FieldText: a fixed name, an Arabic text
// that doubles as lookup key, and an English text for the Arabic page.
struct OptionText
{
    // The option as typed, followed by its placeholder or its choices. It is read as Latin-1, so
    // Arabic examples belong in the descriptions, which are read as UTF-8.
    const char *option;
    const char *arabic;
    const char *english;
};

// The rows appear in this order. A placeholder letter such as the L of "--lemma L" is repeated in
// both descriptions, so renaming it means changing all three strings and the translations. The
// spaced root in the --root examples is quoted so that a shell passes it as one argument.
const OptionText kOptions[] = {
    {"--lemma L",
     QT_TRANSLATE_NOOP("HelpText",
                       "الكلمات التي لجذعها اللمة L، بالحرف العربي (تقارن بعد توحيد الرسم فلا تهم علامات "
                       "الشكل: --lemma يوم) أو بنقحرة المدونة (--lemma yawom)"),
     "the words whose stem has the lemma L, in Arabic script (compared after the Arabic folding, so vowel signs do "
     "not matter: --lemma يوم) or in the corpus's transliteration (--lemma yawom)"},
    {"--root R",
     QT_TRANSLATE_NOOP("HelpText", "الكلمات التي لجذعها الجذر R: --root يوم أو --root 'ي و م' أو --root ywm"),
     "the words whose stem has the root R: --root يوم, --root 'ي و م' or --root ywm"},
    {"--number singular|dual|plural", QT_TRANSLATE_NOOP("HelpText", "الكلمات التي جذعها مفرد أو مثنى أو جمع وحدها"),
     "only the words whose stem is in the singular, the dual or the plural"},
    {"--no-affixes", QT_TRANSLATE_NOOP("HelpText", "الكلمات التي لا تتصل بها سابقة ولا لاحقة غير أداة التعريف وحدها"),
     "only the words with no attached prefix or suffix other than the article"},
};

// Makes the invisible target that lets the manual open at this chapter.
QString morphologyAnchor(const char *name)
{
    // The name goes into the attribute unescaped, so it must hold no quote or markup character. It
    // must also be the very string that callers pass as the chapter, or the scroll finds no
    // target.
    return QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(name));
}

// Heads a section one level below the chapter's h3. With "ادعاءات اللمة والجذر" and "lemma and
// root claims", the Arabic page shows both joined by a dash, and other pages show the translation
// of the first.
QString morphologySubheading(const ManualPage &page, const char *arabic, const char *english)
{
    // heading() returns its text unescaped, unlike paragraph() and row(), so heading texts and
    // their translations must not contain characters such as < or & that HTML would read as
    // markup.
    return QStringLiteral("<h4>%1</h4>").arg(page.heading(arabic, english));
}

// Writes kFields as a table without a header row: three columns on the Arabic page (name, Arabic,
// English), two in other languages (name, translation).
QString fieldTable(const ManualPage &page)
{
    // The final true in each row() call sets the name cell left to right, which keeps a Latin name
    // such as LEMMA_TR in order on a right-to-left page. Passing the texts as char pointers picks
    // the overload that does the translation lookup.
    QString html = QStringLiteral("<table cellpadding=\"2\">");
    for (const FieldText &field : kFields)
        html += page.row(QString::fromLatin1(field.name), field.arabic, field.english, true);
    return html + QStringLiteral("</table>");
}

// Does for kOptions what fieldTable() does for the fields, with slightly wider cell padding.
QString optionTable(const ManualPage &page)
{
    // Left-to-right name cells matter more here: in a right-to-left cell the leading dashes of
    // "--lemma L" could be drawn at the wrong end.
    QString html = QStringLiteral("<table cellpadding=\"3\">");
    // row() escapes the option and its descriptions, so quotes and bars in them appear as typed.
    for (const OptionText &option : kOptions)
        html += page.row(QString::fromLatin1(option.option), option.arabic, option.english, true);
    return html + QStringLiteral("</table>");
}

// States where the table's data comes from and under which licences.
QString sourceSection(const ManualPage &page)
{
    // The version, licences and commit stand in the Arabic, the English and each translation, so a
    // change of source data must reach all of them. paragraph() escapes its text, so the addresses
    // appear as plain text and not as links.
    return page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "لكل ملف شخصي جدول Morphology (الملف Morphology.cds في مجلده) مأخوذ من صرف المدونة "
                          "القرآنية العربية 0.4 (© 2011 Kais Dukes، رخصة GNU العامة، http://corpus.quran.com) "
                          "بصيغة خصائص Text-Fabric من المستودع q-ran/quran لـDirk Roorda وCornelis van Lit (CC BY "
                          "4.0، https://github.com/q-ran/quran، الإيداع fa9901eba8eea31716ee0f6f8473450d8315b0bd): "
                          "صف لكل قطعة من كل كلمة (سابقة أو جذع أو لاحقة) فيه لمتها وجذرها وقسمها من الكلام وعددها "
                          "وجنسها وشخصها وإعرابها وخصائص الفعل. يقرأ البناء الملفات كما هي ويغير صيغتها لا محتواها، "
                          "ويكتب اللمة والجذر بالحرف العربي بجانب نقحرة المدونة."),
        "Every profile has a Morphology table (the file Morphology.cds in its folder) taken from the Quranic Arabic "
        "Corpus 0.4 morphology (© 2011 Kais Dukes, GNU General Public License, http://corpus.quran.com) as the "
        "Text-Fabric features of the repository q-ran/quran by Dirk Roorda and Cornelis van Lit (CC BY 4.0, "
        "https://github.com/q-ran/quran, commit fa9901eba8eea31716ee0f6f8473450d8315b0bd): one row per segment of "
        "each word (prefix, stem or suffix) with its lemma, root, part of speech, number, gender, person, case and "
        "verb features. The build reads the files as they are and changes their format, not their content; it "
        "writes the lemma and the root in Arabic script beside the corpus's transliteration.");
}

// Explains how the analysis reaches profiles whose text differs from the annotated one, and why
// some words have no row.
QString projectionSection(const ManualPage &page)
{
    // By the rule described here, a word of five letters needs at least three of them matched: two
    // is fewer than half, and the word then has no row. Counts taken from the table therefore
    // leave such words out, which is why the text ends by pointing to the share analysed.
    return page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "المدونة محللة على نص تنزيل العثماني 1.0.2، فكلماتها في الملف الشخصي uthmani هي كلماته، "
                          "إلا في 37:130 حيث تقسم قطعة إل ياسين على كلمتيها بحروفهما. وفي madina وtanzil وimla ينقل "
                          "التحليل كلمة كلمة بمحاذاة الكلمات التي تستعملها المقارنة: تطابق كلمات كل آية بعد توحيد "
                          "رسمها، ثم تقرن الكلمات التي بين كلمتين متطابقتين واحدة بواحدة إذا تساوى عددها في "
                          "النصين واشتركت كل اثنتين في نصف حروف كلمة الملف الشخصي على الأقل، وبحروفها في غير ذلك، "
                          "فتتبع القطع الحروف حيث يقسم النص كلمة عثمانية كلمتين أو يجمع كلمتين كلمة. والكلمة التي لا "
                          "تنال من ذلك نصف حروفها على الأقل لا تحليل لها: لا صف لها في الجدول. "
                          "ويذكر جدول about في الملف نسبة كلمات الملف الشخصي المحللة، وتعرضها نافذة «عن البرنامج»."),
        "The corpus is annotated on the Tanzil Uthmani 1.0.2 text, so on the uthmani profile its words are the "
        "text's words, except in 37:130, where the segment إل ياسين is split between its two words by their "
        "letters. On madina, tanzil and imla the analysis is carried over word by word through the word alignment "
        "the comparison uses: the words of each verse are matched after folding, then the words between two "
        "matched words are paired one to one when both texts hold as many and each pair shares at least half the "
        "letters of the profile's word, and by their letters otherwise, so that the segments follow the letters "
        "where the text splits one Uthmani word into two or joins two into one. A word that gets fewer than half "
        "its letters that way gets no analysis: it has no row in the table. The file's about table gives the share "
        "of the profile's words analysed, and the About window shows it.");
}

// Describes the view that shows the table, its filter and its navigation. Its text speaks of "the
// fields above", so this section has to come after the field table.
QString viewSection(const ManualPage &page)
{
    // The English half repeats the view's Arabic caption, so that the reader can match it with the
    // caption quoted in the paragraph.
    QString html = morphologySubheading(page, QT_TRANSLATE_NOOP("HelpText", "العرض العاشر: كلمات القرآن بصرفها"),
                                        "the tenth view: كلمات القرآن بصرفها");
    // In the sample command the double quotes hold the whole condition together for the shell, and
    // the single quotes inside belong to the filter's own syntax. This text is never passed
    // through arg() after it is built, so it needs no care about percent signs.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "العرض العاشر «كلمات القرآن بصرفها»، بعد العروض التسعة، يعرض جدول Morphology للملف "
                          "الشخصي المفتوح بالحقول أعلاه، ويصدر كأي جدول. لا يقرأ الجدول عند بدء البرنامج بل أول "
                          "مرة يعرض فيها العرض، ويقرأ في الخلفية والنافذة تعمل؛ وإن لم يكن للملف الشخصي هذا الملف قال "
                          "العرض ذلك. وشريط المرشح (Ctrl+F) يعمل عليه كما يعمل على غيره: ROOT = 'يوم' يعطي كل قطع "
                          "الجذر، وLEMMA in ('يوم', 'يومئذ') اللمتين، وLEMMA = 'يوم' and NUMBER = 'plural' جموع "
                          "اللمة؛ ويوحد المرشح الرسم فلا تهم علامات الشكل. والنقر المزدوج على خانة لمة أو جذر "
                          "(بالحرف العربي أو بالنقحرة) يعرض مواضع ورودها كلها، صفا لكل موضع، وعلى خانة أخرى يفتح آية "
                          "القطعة؛ وAlt+يسار يرجع، وCtrl+G ينتقل إلى آية. والأمر velmora-query Morphology --where "
                          "\"ROOT = 'يوم'\" --count يجيب من سطر الأوامر."),
        "The tenth view, after the nine others, shows the open profile's Morphology table with the fields above, "
        "and exports like every table. The table is not read when the program starts but the first time the view "
        "is shown, in the background while the window stays live; a profile without the file has the view say so. "
        "The filter bar (Ctrl+F) works on it as on the others: ROOT = 'يوم' gives every segment of the root, "
        "LEMMA in ('يوم', 'يومئذ') the two lemmas, and LEMMA = 'يوم' and NUMBER = 'plural' the lemma's plurals; "
        "the filter folds the spelling, so vowel signs do not matter. A double click on a lemma or root cell (in "
        "Arabic script or transliterated) shows all its occurrences, one row each, and on another cell opens the "
        "segment's verse; Alt+Left goes back, and Ctrl+G goes to a verse. The command velmora-query Morphology "
        "--where \"ROOT = 'يوم'\" --count answers from the command line.");
    return html;
}

// Introduces claims about lemmas and roots, then lists their options. It comes before the example
// because the commands there use --lemma, --number and --no-affixes, which are explained here.
QString claimsSection(const ManualPage &page)
{
    QString html = morphologySubheading(page, QT_TRANSLATE_NOOP("HelpText", "ادعاءات اللمة والجذر"),
                                        "lemma and root claims");
    html += page.paragraph(
        QT_TRANSLATE_NOOP(
            "HelpText",
            "فحص الادعاء يعد كذلك مرات ورود لمة أو جذر على الملفات الشخصية التي لها جدول Morphology. "
            "والجواب يذكر كل صيغة عدت وعددها، كما في --word-family، والمتغيرات التي تجرب هي متغيرات "
            "هذه الملفات الشخصية. وتقارن اللمة في تقدير الصدفة بلمات يقارب عدد ورودها عددها، والجذر "
            "بجذور (القاعدة نفسها التي تقارن بها صيغ الكلمات). وفي فهرس الادعاءات المنشورة ادعاءات لمة أيضا، مثل «يوم "
            "مفردا 365 مرة» و«شهر مفردا 12 مرة»."),
        "The claim checker also counts the occurrences of a lemma or a root, on the profiles that have a Morphology "
        "table. The answer lists every form counted with its count, as for --word-family, and the variants tried are "
        "those of these profiles. For the chance estimate a lemma is compared with lemmas of a similar number of "
        "occurrences, and a root with roots (the same rule that word forms are compared by). The catalogue of published claims holds lemma "
        "claims too, such as \"يوم in the singular, 365 times\" and \"شهر in the singular, 12 times\".");
    html += optionTable(page);
    return html;
}

// Works through one claim with figures and the commands that check it. The numbers are filled in
// after the text is chosen, so translators handle placeholders and not counts.
QString exampleSection(const ManualPage &page)
{
    // Both languages and the last command take their counts from this one constant, so they cannot
    // disagree with each other.
    const DayExample &e = kDayExample;
    // This heading is already in the string when the counts are filled in below, so it must hold
    // no %1 to %6 of its own.
    QString html = morphologySubheading(page, QT_TRANSLATE_NOOP("HelpText", "مثال: «اليوم 365 مرة»"),
                                        "example: \"the day, 365 times\"");
    // paragraph() inserts the texts without expanding the markers inside them, so %1 to %6 survive
    // into the result, twice each on the Arabic page.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "يقال إن كلمة «يوم» ترد في القرآن 365 مرة، بعدد أيام السنة. على الملف الشخصي uthmani ترد "
                          "اللمة يوم %1 مرة: %2 مفردا و%3 مثنى (يومين) و%4 جمعا (أيام). ولا يبلغ المفرد 365 إلا إذا "
                          "ترك منه بعضه: المفرد دون سابقة ولا لاحقة غير أداة التعريف %5 مرة. وكلمة «يومئذ» لمة "
                          "مستقلة ترد %6 مرة، لا تحسب مع يوم إلا إذا سميت. فالعدد يتوقف على الصيغ المختارة، وهذا ما "
                          "يجعل الجواب يسردها صيغة صيغة:"),
        "It is said that the word \"day\" (يوم) occurs 365 times in the Quran, as many as the days of the year. On "
        "the uthmani profile the lemma يوم occurs %1 times: %2 in the singular, %3 in the dual (يومين) and %4 in the "
        "plural (أيام). The singular reaches 365 only if some of it is left out: the singular with no prefix or "
        "suffix but the article occurs %5 times. The word يومئذ (\"on that day\") is a lemma of its own, occurring "
        "%6 times, counted with يوم only when it is named. The count thus turns on the forms chosen, which is why "
        "the answer lists them form by form:");
    // Each arg() replaces every occurrence of the lowest marker left, so one chain fills both the
    // Arabic and the English paragraph. The order must match %1 to %6, and each translation must
    // keep all six: if one dropped %4, the plural count would land in %5 and the count for %5 in
    // %6.
    html = html.arg(e.all).arg(e.singular).arg(e.dual).arg(e.plural).arg(e.singularNoAffixes).arg(e.yawmaidhin);
    // Appended only after the counts are filled, because this block has its own %1: added earlier,
    // it would receive e.all. Here arg() binds to the literal alone and puts in the count that the
    // paragraph gives for يومئذ. The four commands check, in order, the singular, all forms, the
    // singular without affixes, and يومئذ. The pre element keeps the line breaks, and its
    // direction keeps the options in typed order on the Arabic page.
    html += QStringLiteral("<pre dir=\"ltr\">velmora-query claim --lemma يوم --number singular --equals 365 "
                           "--variant uthmani\nvelmora-query claim --lemma يوم --equals 365 --variant uthmani\n"
                           "velmora-query claim --lemma يوم --number singular --no-affixes --equals 365 --variant "
                           "uthmani\nvelmora-query claim --lemma يومئذ --variant uthmani --equals %1</pre>")
                .arg(e.yawmaidhin);
    // The statement that nothing gives 365 is fixed text, not computed. It holds only while e.all,
    // e.singular and e.singularNoAffixes all differ from 365, so it must be checked again whenever
    // those figures change.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "ولا تعطي أي من هذه الصيغ 365. ويقول رقما الصدفة كم مرة يكون للمة يقارب عدد ورودها عدد يوم "
                          "العدد المذكور، بالقواعد المختارة وبأي من المتغيرات المجربة."),
        "None of these choices gives 365. The two chance figures say how often a lemma with a similar number of "
        "occurrences to يوم has the stated count, under the chosen rules and under any of the variants tried.");
    return html;
}

} // namespace

// Returns the whole chapter as a fragment, without html or body tags, ready to be joined with
// other chapters.
QString morphologyChapter(const ManualPage &page)
{
    // The anchor stands before the heading, so opening the manual here leaves the heading in
    // sight. Here arg() applies to the h3 literal only, not to the anchor joined in front of it.
    QString html = morphologyAnchor(kMorphologyChapter)
        + QStringLiteral("<h3>%1</h3>")
              .arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "صرف الكلمات: اللمة والجذر وقسم الكلام"),
                                "morphology: lemma, root and part of speech"));
    html += sourceSection(page) + projectionSection(page);
    // fieldTable() returns the bare table, so its heading is added here, whereas the three
    // sections after it write their own.
    html += morphologySubheading(page, QT_TRANSLATE_NOOP("HelpText", "حقول جدول Morphology"),
                                 "fields of the Morphology table");
    html += fieldTable(page);
    // The order is part of the text: the view refers back to the fields, and the example uses
    // options that the claims section lists.
    html += viewSection(page) + claimsSection(page) + exampleSection(page);
    return html;
}

} // namespace velmora
