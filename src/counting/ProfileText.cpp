/*
 * Builds a ProfileText from a verse table and the key/value list that describes it.
 * readProfileText() loads both from one file and passes them to profileTextFromTable(), which
 * picks the counted field, copies the verse numbers and texts row by row, and sorts them. Keys and
 * verses are parallel lists, so whatever reorders one must reorder the other. Missing fields and
 * repeated verses throw rather than give a partial profile.
 */
#include "ProfileText.h"

#include "LetterRules.h"
#include "platform/services/Error.h"
#include "platform/services/ProgramFolder.h"
#include "platform/table/Table.h"

#include <QDir>

#include <algorithm>
#include <numeric>

namespace velmora::counting {

namespace {

// Returns the first match. A missing key gives an empty string, so callers treat absent and empty
// values alike.
QString aboutValue(const TableAbout &about, const char *key)
{
    for (const auto &[k, v] : about) {
        if (k == QLatin1String(key))
            return v;
    }
    return {};
}

// Puts the verses in mushaf order and checks that no verse repeats.
void sortVerses(ProfileText &text, const QString &where)
{
    // Sorts row indexes instead of the rows, so one order can be applied to both lists. Rows 2:1,
    // 1:2, 1:1 give the order 2, 1, 0.
    std::vector<std::size_t> order(text.keys.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const VerseKey &x = text.keys[a];
        const VerseKey &y = text.keys[b];
        return x.sura != y.sura ? x.sura < y.sura : x.verse < y.verse;
    });
    std::vector<VerseKey> keys;
    QList<QString> verses;
    keys.reserve(order.size());
    verses.reserve(qsizetype(order.size()));
    for (std::size_t i : order) {
        const VerseKey key = text.keys[i];
        // Equal keys are neighbours after sorting, so comparing with the last one kept finds every
        // repeat.
        if (key.sura < 1 || key.sura > 114 || key.verse < 1 || (!keys.empty() && keys.back() == key))
            throw Error(QStringLiteral("%1: verse %2:%3 is out of range or given twice")
                            .arg(where)
                            .arg(key.sura)
                            .arg(key.verse));
        keys.push_back(key);
        verses.append(text.verses[qsizetype(i)]);
    }
    // The lists are replaced only after all rows pass, so a throw leaves the text as it was.
    text.keys = std::move(keys);
    text.verses = std::move(verses);
}

} // namespace

QString countedFieldOf(const TableAbout &about)
{
    const QString named = aboutValue(about, "counted_field");
    if (!named.isEmpty())
        return named;
    const QString counted = aboutValue(about, "counted_text_sha256");
    // Without the test for empty, a list holding neither checksum would compare two empty strings
    // as equal and choose AIAMADINA.
    if (!counted.isEmpty() && counted == aboutValue(about, "madina_text_sha256"))
        return QStringLiteral("AIAMADINA");
    return QStringLiteral("AIATANZIL");
}

SwitchValues profileDefaults(const TableAbout &about)
{
    SwitchValues values;
    // Only the word rule is handed over to be set; the other switches keep the values SwitchValues
    // starts with.
    parseWordRule(aboutValue(about, "word_rule"), &values.words);
    return values;
}

ProfileText profileTextFromTable(const Table &quran, const TableAbout &about, const QString &fallbackName)
{
    ProfileText text;
    text.name = aboutValue(about, "profile");
    if (text.name.isEmpty())
        text.name = fallbackName;
    text.countedField = countedFieldOf(about);
    text.defaults = profileDefaults(about);
    text.about = about;
    // A table showing fewer records than it holds is refused, since the profile would silently
    // lack verses.
    if (!quran.isActive() || quran.recordCount() != quran.totalRecordCount())
        throw Error(QStringLiteral("the verse table of %1 is not loaded whole").arg(text.name));
    // A negative index means the field is missing; all three are checked before any row is read.
    const int sura = quran.fieldIndex(QStringLiteral("SORANO"));
    const int verse = quran.fieldIndex(QStringLiteral("AIANO"));
    const int field = quran.fieldIndex(text.countedField);
    for (const auto &[index, name] : {std::pair{sura, "SORANO"}, std::pair{verse, "AIANO"}}) {
        if (index < 0)
            throw Error(QStringLiteral("the verse table of %1 has no field %2").arg(text.name, QLatin1String(name)));
    }
    if (field < 0)
        throw Error(QStringLiteral("the verse table of %1 has no field %2").arg(text.name, text.countedField));
    const int rows = quran.recordCount();
    text.keys.reserve(std::size_t(rows));
    text.verses.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        text.keys.push_back({quran.integerAt(row, sura), quran.integerAt(row, verse)});
        text.verses.append(quran.textAt(row, field));
    }
    sortVerses(text, QStringLiteral("the verse table of %1").arg(text.name));
    return text;
}

ProfileText readProfileText(const QString &folder)
{
    // Adding the slash only when needed makes both spellings of a folder give the same path. The
    // folder's own name is the fallback profile name.
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QString path = resolvePathNoCase(base, QStringLiteral("Quran.cds"));
    Table quran(QStringLiteral("QuranCDS"));
    quran.loadFromFile(path);
    return profileTextFromTable(quran, readTableAbout(path), QDir(base).dirName());
}

} // namespace velmora::counting
