/*
 * Answers what a table field means, in Arabic, in English and in the language of the interface.
 * The fixed entries and the generated letter-count entries are gathered once, at the first lookup,
 * into a hash keyed by case-folded field name, and describeField() hands out pointers into it.
 * Each description also keeps the untranslated Arabic literal, which text() passes to Qt's
 * translator at every call. For letter counts that literal still holds %1, and the letter is put
 * in only after translation.
 */
#include "FieldDescriptions.h"

#include "CorpusStore.h"

#include <QCoreApplication>
#include <QHash>

namespace velmora {

namespace {

// One fixed description as UTF-8 literals. QT_TRANSLATE_NOOP only marks the Arabic for the
// translation tools and leaves the literal unchanged, so the same pointer serves as displayed text
// and as translation key.
struct Entry
{
    // The field name in any letter case, since buildDescriptions() folds it. Two names that differ
    // only in case would share a key, and the later entry would replace the earlier one.
    const char *name;
    const char *arabic;
    // Shown as it stands; it is not marked for translation.
    const char *english;
};

// Every field of the eight corpus tables and of the per-sura letter table.
// A name shared by several tables (NUM, SORANO, NBHARF, MOT...) has one
// description that fits each of them.
const Entry kEntries[] = {
    {"NUM", QT_TRANSLATE_NOOP("FieldDescriptions", "رقم الصف في جدوله"), "row number within its table"},
    {"LINENO", QT_TRANSLATE_NOOP("FieldDescriptions", "رقم الآية في كامل النص، من 1 إلى 6236"),
     "number of the verse in the whole text, 1 to 6236"},
    {"SORANO", QT_TRANSLATE_NOOP("FieldDescriptions", "رقم السورة"), "sura number"},
    {"AIANO", QT_TRANSLATE_NOOP("FieldDescriptions", "رقم الآية في سورتها"), "verse number within its sura"},
    {"NBKALIMA", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد كلمات الآية كما كتبت في النص المحسوب"),
     "words of the verse, in the counted text as written"},
    {"NBHARF", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد الحروف: حروف الآية كما كتبت، أو حروف الكلمة"),
     "number of letters: of the verse as written, or of the word"},
    {"NBKALIMATZ", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد كلمات الآية بعد ردها إلى الحروف الثمانية والعشرين"),
     "words of the verse in the 28-letter form"},
    {"NBHARFTZ", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد حروف الآية بعد ردها إلى الحروف الثمانية والعشرين"),
     "letters of the verse in the 28-letter form"},
    {"AIATANZIL", QT_TRANSLATE_NOOP("FieldDescriptions", "نص الآية من نص تنزيل (simple-clean) كما هو"),
     "the verse in the Tanzil simple-clean text, exactly as given"},
    {"AIAMADINA", QT_TRANSLATE_NOOP("FieldDescriptions", "نص الآية من مصحف المدينة (حفص) كما هو"),
     "the verse in the Madina mushaf (Hafs) text, exactly as given"},
    {"NumHarf", QT_TRANSLATE_NOOP("FieldDescriptions", "ترتيب الحرف بين الحروف الثمانية والعشرين (1 إلى 28)"),
     "position of the letter in the letter order, 1 to 28"},
    {"MOTNO", QT_TRANSLATE_NOOP("FieldDescriptions", "رقم الكلمة في كامل النص"),
     "number of the word in the whole text"},
    {"HARF", QT_TRANSLATE_NOOP("FieldDescriptions", "الحرف"), "the letter"},
    {"cHarf", QT_TRANSLATE_NOOP("FieldDescriptions", "رمز الحرف في يونيكود"), "the letter's Unicode code point"},
    {"PHQ", QT_TRANSLATE_NOOP("FieldDescriptions", "موضع الحرف في كامل النص"),
     "position of the letter in the whole text"},
    {"PHS", QT_TRANSLATE_NOOP("FieldDescriptions", "موضع الحرف في سورته"), "position of the letter in its sura"},
    {"PHA", QT_TRANSLATE_NOOP("FieldDescriptions", "موضع الحرف في آيته"), "position of the letter in its verse"},
    {"PHM", QT_TRANSLATE_NOOP("FieldDescriptions", "موضع الحرف في كلمته"), "position of the letter in its word"},
    {"H10", QT_TRANSLATE_NOOP("FieldDescriptions", "القيمة العددية للحرف بحساب الجمل (الترتيب المشرقي)"),
     "abjad value of the letter, eastern order"},
    {"H21", QT_TRANSLATE_NOOP("FieldDescriptions", "موضع كلمة الحرف في آيتها"),
     "position of the letter's word in its verse"},
    {"H14",
     QT_TRANSLATE_NOOP("FieldDescriptions",
                       "1 إن كان الحرف من الحروف النورانية الأربعة عشر التي تفتتح بها السور، وإلا 0"),
     "1 for the fourteen letters that open suras, else 0"},
    {"Name", QT_TRANSLATE_NOOP("FieldDescriptions", "اسم السورة"), "sura name"},
    {"PageMushaf", QT_TRANSLATE_NOOP("FieldDescriptions", "أول صفحة للسورة في مصحف المدينة (604 صفحات)"),
     "first page of the sura in the 604-page mushaf"},
    {"LieuNouzoul", QT_TRANSLATE_NOOP("FieldDescriptions", "مكان النزول: ك مكية، د مدنية"),
     "place of revelation: ك Meccan, د Medinan"},
    {"OrdreNouzoul", QT_TRANSLATE_NOOP("FieldDescriptions", "ترتيب السورة في النزول"),
     "rank of the sura in the order of revelation"},
    {"OrdreMushaf", QT_TRANSLATE_NOOP("FieldDescriptions", "ترتيب السورة في المصحف"),
     "rank of the sura in the order of the mushaf"},
    {"AiaCount", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد آيات السورة"), "verses of the sura"},
    {"KalimaCount", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد كلمات السورة بالحروف الثمانية والعشرين"),
     "words of the sura, in the 28-letter form"},
    {"HarfCount", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد حروف السورة بالحروف الثمانية والعشرين"),
     "letters of the sura, in the 28-letter form"},
    {"NBREOCC", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد مرات ورود الحرف في السورة"),
     "occurrences of the letter in the sura"},
    {"A00", QT_TRANSLATE_NOOP("FieldDescriptions", "رقم السورة"), "sura number"},
    {"MOT", QT_TRANSLATE_NOOP("FieldDescriptions", "الكلمة بالحروف الثمانية والعشرين"),
     "the word, in the 28-letter form"},
    {"NBOCC", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد مرات ورود الكلمة"), "occurrences of the word"},
    // the per-sura letter table
    {"رقم", QT_TRANSLATE_NOOP("FieldDescriptions", "رقم السورة"), "sura number"},
    {"السورة", QT_TRANSLATE_NOOP("FieldDescriptions", "اسم السورة (أول عشرة أحرف)"),
     "sura name, its first ten characters"},
    {"حروف", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد حروف السورة"), "letters of the sura"},
    {"كلمات", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد كلمات السورة"), "words of the sura"},
    {"ايات", QT_TRANSLATE_NOOP("FieldDescriptions", "عدد آيات السورة"), "verses of the sura"},
    {"مصحف", QT_TRANSLATE_NOOP("FieldDescriptions", "ترتيب السورة في المصحف"),
     "rank of the sura in the order of the mushaf"},
    {"نزول", QT_TRANSLATE_NOOP("FieldDescriptions", "ترتيب السورة في النزول"),
     "rank of the sura in the order of revelation"},
    {"مكي_مدني", QT_TRANSLATE_NOOP("FieldDescriptions", "مكان النزول: ك مكية، د مدنية"),
     "place of revelation: ك Meccan, د Medinan"},
};

// Fills the hash in two passes: the fixed entries, then two keys for each of the 28 letters.
// `source` keeps raw pointers, which stay valid after the return because they point to string
// literals.
QHash<QString, FieldDescription> buildDescriptions()
{
    QHash<QString, FieldDescription> descriptions;
    // The braces fill FieldDescription in declaration order: arabic, english, source, letter. The
    // empty letter tells text() that there is no %1 to replace.
    for (const Entry &entry : kEntries)
        descriptions.insert(QString::fromUtf8(entry.name).toCaseFolded(),
                            {QString::fromUtf8(entry.arabic), QString::fromUtf8(entry.english), entry.arabic, {}});
    // A01..A28 of the letter-count table and the 28 letter columns of the
    // per-sura letter table: the count of one letter in the sura.
    const char *letterCount = QT_TRANSLATE_NOOP("FieldDescriptions", "عدد مرات ورود الحرف %1 في السورة");
    const auto &letters = letterOrder();
    for (int i = 0; i < kLetterCount; ++i) {
        // `arabic` and `english` get the letter at once, but `source` keeps its %1, because the
        // translator knows only the marked literal. One literal thus needs one translation for all
        // 28 letters. For i = 20 the English reads "occurrences of the letter ق (letter 21 of 28)
        // in the sura".
        const FieldDescription count{
            QString::fromUtf8(letterCount).arg(letters[i]),
            QStringLiteral("occurrences of the letter %1 (letter %2 of 28) in the sura").arg(letters[i]).arg(i + 1),
            letterCount, letters[i]};
        // The number is padded to two digits, so i = 0 gives "a01" and i = 27 gives "a28"; "a00",
        // the sura number, comes from the fixed entries and is not overwritten. The "a" is written
        // in lower case because lookups fold the name they are given.
        descriptions.insert(QStringLiteral("a%1").arg(i + 1, 2, 10, QLatin1Char('0')), count);
        // The letter itself is the column name in the per-sura table. Arabic letters have no case,
        // so the key needs no folding.
        descriptions.insert(letters[i], count);
    }
    return descriptions;
}

} // namespace

QString FieldDescription::text() const
{
    // Without a source there is nothing to look up, as in a default-constructed description. Those
    // made by buildDescriptions() all have one.
    if (!source)
        return arabic;
    // Qt returns the source text itself when no translation is installed, so the result may still
    // be the Arabic with its %1.
    const QString translated = QCoreApplication::translate("FieldDescriptions", source);
    // Filling in the letter comes last, so a translation of the letter-count text must keep %1.
    // Plain descriptions skip arg(), which would log a warning when it finds no place marker.
    return letter.isEmpty() ? translated : translated.arg(letter);
}

// The pointer refers to an entry owned by the static hash: callers must not delete it, and it
// stays valid until the program's statics are destroyed.
const FieldDescription *describeField(QStringView fieldName)
{
    // Built on the first call and never changed afterwards, which is what keeps the returned
    // pointers valid; inserting later could move the entries. C++ runs this initialization once
    // even when several threads make the first call together.
    static const QHash<QString, FieldDescription> descriptions = buildDescriptions();
    // The name must be folded exactly as the keys were: "ORDREMUSHAF" and "OrdreMushaf" both
    // become "ordremushaf" and find the same entry.
    const auto found = descriptions.constFind(fieldName.toString().toCaseFolded());
    return found == descriptions.cend() ? nullptr : &*found;
}

} // namespace velmora
