/*
 * Finds out which text a corpus folder holds and sets the numbers published for that text beside
 * the same numbers counted from the loaded tables. The origin comes straight from the verse file
 * and needs no store, while the counting needs a CorpusStore that loadTables has already filled.
 * The profile name, matched exactly, decides which published numbers are listed. A count that
 * cannot be made is passed on as -1, which equals none of the published numbers, so such a figure
 * shows as not matching instead of raising an error.
 */
#include "CorpusProvenance.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <exception>
#include <initializer_list>

namespace velmora {

// A linear search in which the first entry with the key wins. An absent key and a key stored with
// an empty value give the same result.
QString CorpusProvenance::value(const QString &key) const
{
    for (const auto &[k, v] : about) {
        if (k == key)
            return v;
    }
    return {};
}

QString CorpusProvenance::profileName() const
{
    const QString named = value(QStringLiteral("profile"));
    // QDir drops the trailing slash, so a folder "data/tanzil/" without a named profile gives
    // "tanzil".
    return named.isEmpty() ? QDir(folder).dirName() : named;
}

CorpusProvenance readCorpusProvenance(const QString &folder)
{
    CorpusProvenance provenance{folder, {}};
    try {
        // The name is appended directly, hence the need for a folder ending in '/'. If reading
        // throws, `about` stays empty but the folder is kept, so profileName() still has its
        // fallback.
        provenance.about = readTableAbout(folder + QStringLiteral("Quran.cds"));
    } catch (const std::exception &) {
        // Loading the tables reports what is wrong with the file.
    }
    return provenance;
}

namespace {

// An open table without rows sums to 0; -1 is kept for a table or field that is not there.
qint64 sumOf(Table *table, const char *fieldName)
{
    if (!table || !table->isActive())
        return -1;
    const int field = table->fieldIndex(QLatin1String(fieldName));
    if (field < 0)
        return -1;
    qint64 sum = 0;
    for (int row = 0; row < table->recordCount(); ++row)
        sum += table->integerAt(row, field);
    return sum;
}

qint64 rowsOf(Table *table)
{
    return table && table->isActive() ? table->recordCount() : -1;
}

// Occurrences of `letter` in the given suras, from the per-sura letter rows.
qint64 letterCount(Table *soraHarf, std::initializer_list<int> suras, const QString &letter)
{
    if (!soraHarf || !soraHarf->isActive())
        return -1;
    const int sura = soraHarf->fieldIndex(QStringLiteral("SORANO"));
    const int harf = soraHarf->fieldIndex(QStringLiteral("HARF"));
    const int count = soraHarf->fieldIndex(QStringLiteral("NBREOCC"));
    if (sura < 0 || harf < 0 || count < 0)
        return -1;
    qint64 sum = 0;
    for (int row = 0; row < soraHarf->recordCount(); ++row) {
        // Both tests must hold, and row order does not matter. For {7, 19, 38} and sad, the
        // NBREOCC values of the sad rows of those three suras are added into one sum; a sura
        // without such a row adds nothing.
        if (std::find(suras.begin(), suras.end(), soraHarf->integerAt(row, sura)) != suras.end()
            && soraHarf->textAt(row, harf) == letter)
            sum += soraHarf->integerAt(row, count);
    }
    return sum;
}

// NBHARF of the verse on line `lineNo`.
qint64 verseLetters(Table *quran, int lineNo)
{
    if (!quran || !quran->isActive())
        return -1;
    const int line = quran->fieldIndex(QStringLiteral("LINENO"));
    const int letters = quran->fieldIndex(QStringLiteral("NBHARF"));
    if (line < 0 || letters < 0)
        return -1;
    // Searches by LINENO instead of using it as a row index, and stops at the first match.
    for (int row = 0; row < quran->recordCount(); ++row) {
        if (quran->integerAt(row, line) == lineNo)
            return quran->integerAt(row, letters);
    }
    return -1;
}

} // namespace

CorpusFigures corpusFigures(CorpusStore &store)
{
    CorpusFigures figures;
    figures.suras = rowsOf(store.SoraCDS.get());
    figures.verses = rowsOf(store.QuranCDS.get());
    figures.words = sumOf(store.QuranCDS.get(), "NBKALIMA");
    figures.distinctWords = rowsOf(store.DicMotsCDS.get());
    figures.lettersAsWritten = sumOf(store.QuranCDS.get(), "NBHARF");
    figures.letters28 = sumOf(store.QuranCDS.get(), "NBHARFTZ");
    return figures;
}

QString PublishedFigure::caption() const
{
    // The lookup key is the exact pair of Arabic and English texts, so changing either one in
    // publishedFigures also requires changing the translation entries.
    const QByteArray source = arabic.toUtf8();
    const QByteArray disambiguation = english.toUtf8();
    return QCoreApplication::translate("CorpusProvenance", source.constData(), disambiguation.constData());
}

namespace {

// A caption marked for translation: the Arabic, and the English that goes
// beside it on the Arabic page and tells translators which figure it is.
struct Caption
{
    // QT_TRANSLATE_NOOP3 expands to a braced pair, source text then comment, which fills these two
    // members by position; keep their order.
    const char *arabic;
    const char *english;
};

PublishedFigure published(Caption caption, qint64 published, qint64 actual)
{
    return {QString::fromUtf8(caption.arabic), QString::fromUtf8(caption.english), published, actual};
}

} // namespace

std::vector<PublishedFigure> publishedFigures(const QString &profile, CorpusStore &store)
{
    const CorpusFigures figures = corpusFigures(store);
    // Indexes count from 0 in letterOrder(): 20 is U+0642 (qaf) and 13 is U+0635 (sad).
    const QString qaf = letterOrder()[20];
    const QString sad = letterOrder()[13];
    std::vector<PublishedFigure> list{
        published(QT_TRANSLATE_NOOP3("CorpusProvenance", "عدد السور", "suras"), 114, figures.suras),
        published(QT_TRANSLATE_NOOP3("CorpusProvenance", "عدد الآيات", "verses"), 6236, figures.verses),
    };
    if (profile == QLatin1String("tanzil")) {
        Table *soraHarf = store.SoraHarfCDS.get();
        list.insert(
            list.end(),
            {
                published(QT_TRANSLATE_NOOP3("CorpusProvenance", "عدد الكلمات",
                                             "words (77,797 for Tanzil 1.0.2; 1.1 respaced three verses)"),
                          77800, figures.words),
                published(QT_TRANSLATE_NOOP3("CorpusProvenance", "عدد الحروف كما كتبت", "letters as written"), 330709,
                          figures.lettersAsWritten),
                published(QT_TRANSLATE_NOOP3("CorpusProvenance", "حروف البسملة (1:1)", "letters of 1:1"), 19,
                          verseLetters(store.QuranCDS.get(), 1)),
                published(QT_TRANSLATE_NOOP3("CorpusProvenance", "ق في سورة الشورى (42)", "qaf in sura 42"), 57,
                          letterCount(soraHarf, {42}, qaf)),
                published(QT_TRANSLATE_NOOP3("CorpusProvenance", "ق في سورة ق (50)", "qaf in sura 50"), 57,
                          letterCount(soraHarf, {50}, qaf)),
                published(QT_TRANSLATE_NOOP3("CorpusProvenance", "ص في السور 7 و19 و38", "sad in suras 7, 19 and 38"),
                          152, letterCount(soraHarf, {7, 19, 38}, sad)),
            });
    } else if (profile == QLatin1String("madina") || profile == QLatin1String("uthmani")) {
        // Both texts publish 77,430 words split at spaces.
        list.push_back(published(QT_TRANSLATE_NOOP3("CorpusProvenance", "عدد الكلمات", "words"), 77430, figures.words));
    } else {
        // Removes the sura and verse counts entered above, so an unknown profile gets an empty
        // list.
        list.clear();
    }
    return list;
}

} // namespace velmora
