#include "FieldDescriptions.h"

#include "CorpusStore.h"

#include <QHash>

namespace velmora {

namespace {

QHash<QString, FieldDescription> buildDescriptions()
{
    QHash<QString, FieldDescription> d;
    const auto add = [&](const char *name, const char *arabic, const char *english) {
        d.insert(QString::fromUtf8(name).toCaseFolded(), {QString::fromUtf8(arabic), QString::fromUtf8(english)});
    };
    add("LINENO", "رقم الآية في النص كله (1 إلى 6236)", "verse number in the whole text (1 to 6236)");
    add("SORANO", "رقم السورة", "sura number");
    add("SoraNo", "رقم السورة", "sura number");
    add("AIANO", "رقم الآية في السورة", "verse number within the sura");
    add("NBKALIMA", "عدد كلمات الآية كما كتبت", "number of words of the verse as written");
    add("NBHARF", "عدد الحروف", "number of letters");
    add("NBKALIMATZ", "عدد كلمات الآية بالحروف الثمانية والعشرين", "number of words in the 28-letter form");
    add("NBHARFTZ", "عدد حروف الآية بالحروف الثمانية والعشرين", "number of letters in the 28-letter form");
    add("AIATANZIL", "نص الآية (تنزيل)", "verse text (Tanzil)");
    add("AIAMADINA", "نص الآية (مصحف المدينة)", "verse text (Madina mushaf)");
    add("NUM", "الرقم التسلسلي", "running number");
    add("NumHarf", "ترتيب الحرف في الحروف الثمانية والعشرين", "position of the letter among the 28 letters");
    add("MOTNO", "رقم الكلمة في النص كله", "word number in the whole text");
    add("HARF", "الحرف", "the letter");
    add("cHarf", "رمز الحرف", "code point of the letter");
    add("PHQ", "موضع الحرف في النص كله", "position of the letter in the whole text");
    add("PHS", "موضع الحرف في السورة", "position of the letter in its sura");
    add("PHA", "موضع الحرف في الآية", "position of the letter in its verse");
    add("PHM", "موضع الحرف في الكلمة", "position of the letter in its word");
    add("H10", "القيمة العددية للحرف (الجمل)", "abjad value of the letter");
    add("H21", "موضع الكلمة في الآية", "position of the word in its verse");
    add("H14", "1 إذا كان الحرف من الحروف النورانية الأربعة عشر", "1 for the fourteen letters that open suras");
    add("Name", "اسم السورة", "sura name");
    add("PageMushaf", "صفحة بداية السورة في المصحف", "first page of the sura in the mushaf");
    add("LieuNouzoul", "مكان النزول: ك مكية، د مدنية", "place of revelation: ك Meccan, د Medinan");
    add("OrdreNouzoul", "ترتيب النزول", "rank in the order of revelation");
    add("OrdreMushaf", "ترتيب المصحف", "rank in the order of the mushaf");
    add("AiaCount", "عدد الآيات", "number of verses");
    add("KalimaCount", "عدد الكلمات", "number of words");
    add("HarfCount", "عدد الحروف", "number of letters");
    add("NBREOCC", "عدد مرات الحرف في السورة", "occurrences of the letter in the sura");
    add("MOT", "الكلمة", "the word");
    add("NBOCC", "عدد مرات الكلمة", "occurrences of the word");
    add("A00", "رقم السورة", "sura number");
    add("رقم", "رقم السورة", "sura number");
    add("السورة", "اسم السورة", "sura name");
    add("حروف", "عدد حروف السورة", "letters of the sura");
    add("كلمات", "عدد كلمات السورة", "words of the sura");
    add("ايات", "عدد آيات السورة", "verses of the sura");
    add("مصحف", "ترتيب المصحف", "rank in the order of the mushaf");
    add("نزول", "ترتيب النزول", "rank in the order of revelation");
    add("مكي_مدني", "مكية (ك) أو مدنية (د)", "Meccan (ك) or Medinan (د)");
    for (int i = 0; i < kLetterCount; ++i) {
        const QString letter = letterOrder()[static_cast<std::size_t>(i)];
        const FieldDescription count{QStringLiteral("عدد مرات الحرف %1 في السورة").arg(letter),
                                     QStringLiteral("occurrences of the letter %1 in the sura").arg(letter)};
        d.insert(letter.toCaseFolded(), count);
        d.insert(QStringLiteral("a%1").arg(i + 1, 2, 10, QLatin1Char('0')), count);
    }
    return d;
}

} // namespace

const FieldDescription *describeField(QStringView fieldName)
{
    static const QHash<QString, FieldDescription> descriptions = buildDescriptions();
    const auto it = descriptions.constFind(fieldName.toString().toCaseFolded());
    return it == descriptions.constEnd() ? nullptr : &it.value();
}

} // namespace velmora
