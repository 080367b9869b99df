/*
 * Lays an annotated morphology on the words of a finished corpus and returns the table in memory.
 * buildMorphology first has readMorphology join the morphology to the Uthmani text it annotates,
 * then has projectMorphology carry the resulting segments over to the words in the corpus's MotsTZ
 * rows, so the corpus must be built beforehand. Morphology and text files are compared with one
 * set of recorded checksums, looked up by path relative to the source folder.
 */
#include "MorphologyBuild.h"

#include "ProfileSources.h"
#include "RecordedChecksums.h"
#include "morphology/MorphologyTable.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace velmora::corpusbuild {

namespace {

// The verses of the Uthmani text split at spaces, as the corpus's segments
// write them.
std::vector<VerseWords> annotatedText(const QString &path, const QHash<QString, QString> &recorded,
                                      const QDir &sourceFolder)
{
    const QByteArray bytes = readFileBytes(path);
    checkRecordedChecksum(recorded, sourceFolder.relativeFilePath(QFileInfo(path).absoluteFilePath()), path, bytes);
    const TanzilXmlText text = parseTanzilXml(bytes, path);
    std::vector<VerseWords> verses;
    verses.reserve(std::size_t(text.verses.size()));
    int sura = 1;
    int verse = 0;
    for (const QString &written : text.verses) {
        // The verses come as one flat list, so the sura is found by counting. With counts 7 and
        // 286, the eighth verse meets verse == 7, moves to sura 2 and becomes 2:1.
        if (verse == text.versesPerSura.value(sura - 1)) {
            ++sura;
            verse = 0;
        }
        // Empty parts are skipped so that doubled spaces add no empty word and shift no word
        // position.
        verses.push_back({sura, ++verse, written.split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return verses;
}

// The words of each verse as MotsTZ lists them.
std::vector<VerseWords> profileWords(const BuiltCorpus &corpus)
{
    // MotsTZ: NUM, LINENO, SORANO, AIANO, MOT, NBHARF.
    std::vector<VerseWords> verses;
    verses.reserve(std::size_t(corpus.quran.rows.size()));
    for (const std::vector<QVariant> &row : corpus.mots.rows) {
        const int sura = row[2].toInt();
        const int verse = row[3].toInt();
        // A new entry starts when the sura or verse number changes, so the rows of a verse must be
        // adjacent and in word order. The sura is compared too, because neighbouring verses of two
        // suras can share a number.
        if (verses.empty() || verses.back().sura != sura || verses.back().verse != verse)
            verses.push_back({sura, verse, {}});
        verses.back().words.append(row[4].toString());
    }
    return verses;
}

QString percent(double share)
{
    return QStringLiteral("%1 %").arg(100.0 * share, 0, 'f', 2);
}

} // namespace

BuiltMorphology buildMorphology(const QString &folder, const QString &sourceFolder, const BuiltCorpus &corpus,
                                const LetterRules &rules)
{
    // Made absolute so that relativeFilePath yields the paths under which checksums and
    // descriptions are listed.
    const QDir source(QFileInfo(sourceFolder).absoluteFilePath());
    const QHash<QString, QString> recorded = readRecordedChecksums(source.path());
    const TextFabric morphology(folder, [&](const QString &path, const QByteArray &bytes) {
        checkRecordedChecksum(recorded, source.relativeFilePath(QFileInfo(path).absoluteFilePath()), path, bytes);
    });
    const std::vector<MorphologySegment> annotated = readMorphology(
        morphology, annotatedText(source.filePath(QLatin1String(kUthmaniText)), recorded, source));

    ProjectedMorphology projected = projectMorphology(annotated, profileWords(corpus), countedForm(rules));
    BuiltMorphology built;
    built.table = morphologyTable(projected.rows);
    built.coverage = projected.coverage;
    // Moved last, once the rows and coverage of the local result have been used.
    built.unaligned = std::move(projected.unaligned);
    built.about = corpus.about;
    const QHash<QString, QString> descriptions = readSourceList(source.filePath(QLatin1String(kSourceList)));
    const QString relative = source.relativeFilePath(QFileInfo(folder).absoluteFilePath());
    // The folder itself is the key here, so sources.tsv needs a line for the folder, not just for
    // its files.
    built.about.push_back({QStringLiteral("morphology"),
                           descriptions.value(relative, QStringLiteral("%1 (not a vendored folder)").arg(relative))});
    built.about.push_back({QStringLiteral("morphology_text"), descriptions.value(QLatin1String(kUthmaniText))});
    built.about.push_back({QStringLiteral("morphology_link"), QStringLiteral("https://corpus.quran.com")});
    built.about.push_back({QStringLiteral("morphology_words"), QString::number(built.coverage.words)});
    built.about.push_back({QStringLiteral("morphology_aligned_words"), QString::number(built.coverage.aligned)});
    built.about.push_back({QStringLiteral("morphology_aligned_share"), percent(built.coverage.share())});
    return built;
}

} // namespace velmora::corpusbuild
