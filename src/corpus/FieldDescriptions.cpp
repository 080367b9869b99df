#include "FieldDescriptions.h"

#include "CorpusStore.h"

#include <QHash>

namespace velmora {

namespace {

struct Entry
{
    const char *name;
    const char *arabic;
    const char *english;
};

// Every field of the eight corpus tables and of the per-sura letter table.
// A name shared by several tables (NUM, SORANO, NBHARF, MOT...) has one
// description that fits each of them.
const Entry kEntries[] = {
    {"NUM", "رقم الصف في جدوله", "row number within its table"},
    {"LINENO", "رقم الآية في كامل النص، من 1 إلى 6236", "number of the verse in the whole text, 1 to 6236"},
    {"SORANO", "رقم السورة", "sura number"},
    {"AIANO", "رقم الآية في سورتها", "verse number within its sura"},
    {"NBKALIMA", "عدد كلمات الآية كما كتبت في النص المحسوب", "words of the verse, in the counted text as written"},
    {"NBHARF", "عدد الحروف: حروف الآية كما كتبت، أو حروف الكلمة",
     "number of letters: of the verse as written, or of the word"},
    {"NBKALIMATZ", "عدد كلمات الآية بعد ردها إلى الحروف الثمانية والعشرين",
     "words of the verse in the 28-letter form"},
    {"NBHARFTZ", "عدد حروف الآية بعد ردها إلى الحروف الثمانية والعشرين",
     "letters of the verse in the 28-letter form"},
    {"AIATANZIL", "نص الآية من نص تنزيل (simple-clean) كما هو", "the verse in the Tanzil simple-clean text, exactly as given"},
    {"AIAMADINA", "نص الآية من مصحف المدينة (حفص) كما هو", "the verse in the Madina mushaf (Hafs) text, exactly as given"},
    {"NumHarf", "ترتيب الحرف بين الحروف الثمانية والعشرين (1 إلى 28)", "position of the letter in the letter order, 1 to 28"},
    {"MOTNO", "رقم الكلمة في كامل النص", "number of the word in the whole text"},
    {"HARF", "الحرف", "the letter"},
    {"cHarf", "رمز الحرف في يونيكود", "the letter's Unicode code point"},
    {"PHQ", "موضع الحرف في كامل النص", "position of the letter in the whole text"},
    {"PHS", "موضع الحرف في سورته", "position of the letter in its sura"},
    {"PHA", "موضع الحرف في آيته", "position of the letter in its verse"},
    {"PHM", "موضع الحرف في كلمته", "position of the letter in its word"},
    {"H10", "القيمة العددية للحرف بحساب الجمل (الترتيب المشرقي)", "abjad value of the letter, eastern order"},
    {"H21", "موضع كلمة الحرف في آيتها", "position of the letter's word in its verse"},
    {"H14", "1 إن كان الحرف من الحروف النورانية الأربعة عشر التي تفتتح بها السور، وإلا 0",
     "1 for the fourteen letters that open suras, else 0"},
    {"Name", "اسم السورة", "sura name"},
    {"PageMushaf", "أول صفحة للسورة في مصحف المدينة (604 صفحات)", "first page of the sura in the 604-page mushaf"},
    {"LieuNouzoul", "مكان النزول: ك مكية، د مدنية", "place of revelation: ك Meccan, د Medinan"},
    {"OrdreNouzoul", "ترتيب السورة في النزول", "rank of the sura in the order of revelation"},
    {"OrdreMushaf", "ترتيب السورة في المصحف", "rank of the sura in the order of the mushaf"},
    {"AiaCount", "عدد آيات السورة", "verses of the sura"},
    {"KalimaCount", "عدد كلمات السورة بالحروف الثمانية والعشرين", "words of the sura, in the 28-letter form"},
    {"HarfCount", "عدد حروف السورة بالحروف الثمانية والعشرين", "letters of the sura, in the 28-letter form"},
    {"NBREOCC", "عدد مرات ورود الحرف في السورة", "occurrences of the letter in the sura"},
    {"A00", "رقم السورة", "sura number"},
    {"MOT", "الكلمة بالحروف الثمانية والعشرين", "the word, in the 28-letter form"},
    {"NBOCC", "عدد مرات ورود الكلمة", "occurrences of the word"},
    // the per-sura letter table
    {"رقم", "رقم السورة", "sura number"},
    {"السورة", "اسم السورة (أول عشرة أحرف)", "sura name, its first ten characters"},
    {"حروف", "عدد حروف السورة", "letters of the sura"},
    {"كلمات", "عدد كلمات السورة", "words of the sura"},
    {"ايات", "عدد آيات السورة", "verses of the sura"},
    {"مصحف", "ترتيب السورة في المصحف", "rank of the sura in the order of the mushaf"},
    {"نزول", "ترتيب السورة في النزول", "rank of the sura in the order of revelation"},
    {"مكي_مدني", "مكان النزول: ك مكية، د مدنية", "place of revelation: ك Meccan, د Medinan"},
};

QHash<QString, FieldDescription> buildDescriptions()
{
    QHash<QString, FieldDescription> descriptions;
    for (const Entry &entry : kEntries)
        descriptions.insert(QString::fromUtf8(entry.name).toCaseFolded(),
                            {QString::fromUtf8(entry.arabic), QString::fromUtf8(entry.english)});
    // A01..A28 of the letter-count table and the 28 letter columns of the
    // per-sura letter table: the count of one letter in the sura.
    const auto &letters = letterOrder();
    for (int i = 0; i < kLetterCount; ++i) {
        const FieldDescription count{QStringLiteral("عدد مرات ورود الحرف %1 في السورة").arg(letters[i]),
                                     QStringLiteral("occurrences of the letter %1 (letter %2 of 28) in the sura")
                                         .arg(letters[i]).arg(i + 1)};
        descriptions.insert(QStringLiteral("a%1").arg(i + 1, 2, 10, QLatin1Char('0')), count);
        descriptions.insert(letters[i], count);
    }
    return descriptions;
}

} // namespace

const FieldDescription *describeField(QStringView fieldName)
{
    static const QHash<QString, FieldDescription> descriptions = buildDescriptions();
    const auto found = descriptions.constFind(fieldName.toString().toCaseFolded());
    return found == descriptions.cend() ? nullptr : &*found;
}

} // namespace velmora
