/*
 * Gathers what a corpus build needs for one profile: rules, sura facts, the two shown texts and
 * the text to count. readProfileSources reads each of these through readSource, which compares a
 * listed file with its recorded checksum before anything is parsed. Parsing, hashing and the
 * choice of the field name then all use the bytes held in SourceFile, so the checksums in `about`
 * describe exactly what was parsed. The rules and facts are parsed before the counted text,
 * because countedVerses checks that text against both.
 */
#include "ProfileSources.h"

#include "RecordedChecksums.h"
#include "counting/TextForms.h"
#include "platform/services/Error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#ifndef VELMORA_VERSION
// Must be a string literal, since it is joined to the builder's name at compile time.
#define VELMORA_VERSION "unknown"
#endif

namespace velmora::corpusbuild {

namespace {

// A file of the profile: its bytes, checksum and description.
struct SourceFile
{
    // Kept as given by the caller, for error messages; the path relative to the source folder is
    // used only for lookups.
    QString path;
    QByteArray bytes;
    QString description;
};

// Reads a file of the profile; a file whose checksum the source folder
// records must still be the file recorded.
SourceFile readSource(const QString &path, const QDir &sourceFolder, const QHash<QString, QString> &descriptions,
                      const QHash<QString, QString> &recorded)
{
    SourceFile file{path, readFileBytes(path), {}};
    // A file outside the source folder gets a path such as ../other/text.json. Unless that path is
    // listed, the file passes without a checksum comparison and takes the fallback description.
    const QString relative = sourceFolder.relativeFilePath(QFileInfo(path).absoluteFilePath());
    checkRecordedChecksum(recorded, relative, path, file.bytes);
    file.description = descriptions.value(relative,
                                          QStringLiteral("%1 (not a vendored file)").arg(QFileInfo(path).fileName()));
    return file;
}

// The verses of the counted text: a JSON array, or Tanzil's XML form (by
// the name's suffix .xml), whose suras must hold the verses the facts give
// and whose basmalas must head suras 2 to 114 but 9, each counted as 1:1
// (the program counts a basmala by the text of 1:1).
QList<QString> countedVerses(const SourceFile &file, const QList<SuraFact> &facts, const LetterRules &rules,
                             QString *notice)
{
    // The JSON form returns before `*notice` is set, so the caller's string stays empty and no
    // counted_text_notice is added.
    if (!file.path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return parseVerseArray(file.bytes, file.path);
    const TanzilXmlText text = parseTanzilXml(file.bytes, file.path);
    // Comparing sura by sura catches counts that are wrong but cancel out, such as one verse too
    // many in sura 2 and one too few in sura 3, which the total in splitIntoSuras would miss. The
    // loop stops at the shorter list. A text with too few suras passes it, but falls short of that
    // total.
    for (qsizetype i = 0; i < text.versesPerSura.size() && i < facts.size(); ++i) {
        if (text.versesPerSura[i] != facts[i].verses)
            throw Error(QStringLiteral("%1: sura %2 holds %3 verses but the sura facts give %4")
                            .arg(file.path)
                            .arg(i + 1)
                            .arg(text.versesPerSura[i])
                            .arg(facts[i].verses));
    }
    // Sura 1 is left out because its basmala is the numbered verse 1:1, and sura 9 because it has
    // none. With 114 facts this leaves 112 suras.
    QList<int> expected;
    for (const SuraFact &fact : facts) {
        if (fact.sura != 1 && fact.sura != 9)
            expected.append(fact.sura);
    }
    QList<int> found;
    for (const TanzilXmlText::Basmala &basmala : text.basmalas)
        found.append(basmala.sura);
    // Both lists run in ascending sura order, so a plain comparison finds a missing basmala as
    // well as an extra one.
    if (found != expected)
        throw Error(QStringLiteral("%1: the basmala heads %2 suras, not suras 2 to %3 but 9")
                        .arg(file.path)
                        .arg(found.size())
                        .arg(facts.size()));
    // Both sides are compared after verseText has applied the profile's rules, so a difference in
    // spelling matters only if it survives them. A first verse exists, because parseTanzilXml
    // throws on a text without verses.
    const QString first = counting::verseText(text.verses.first(), rules);
    for (const TanzilXmlText::Basmala &basmala : text.basmalas) {
        if (counting::verseText(basmala.text, rules) != first)
            throw Error(QStringLiteral("%1: the basmala of sura %2 does not count as 1:1 does")
                            .arg(file.path)
                            .arg(basmala.sura));
    }
    *notice = text.notice;
    // The basmalas are checked but not returned among the verses; adding them would break the
    // verse counts of the facts.
    return text.verses;
}

} // namespace

QHash<QString, QString> readSourceList(const QString &path)
{
    QHash<QString, QString> descriptions;
    const QStringList lines = readUtf8File(path).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The line is already trimmed, so a path followed by a tab and no description has lost its
        // tab and is refused. Later tabs stay in the description.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            throw Error(QStringLiteral("%1, line %2: expected path<TAB>description").arg(path).arg(i + 1));
        // The path must be written as relativeFilePath gives it, or lookups miss it. When a path
        // is listed twice, the later description replaces the earlier.
        descriptions.insert(line.left(tab), line.mid(tab + 1).trimmed());
    }
    return descriptions;
}

QString countedFieldName(const QString &profile, const QByteArray &counted, const QByteArray &tanzil,
                         const QByteArray &madina)
{
    // The content decides, not the profile's name or the file's path: a byte-for-byte copy of a
    // shown text shares its field. If both shown texts were identical, AIATANZIL would win.
    if (counted == tanzil)
        return QStringLiteral("AIATANZIL");
    if (counted == madina)
        return QStringLiteral("AIAMADINA");
    QString name = QStringLiteral("AIA");
    // A profile named my-text 2 gives AIAMYTEXT2. Letters outside A to Z are dropped, so names
    // that differ only in those or in punctuation give the same field.
    for (QChar ch : profile.toUpper()) {
        if ((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')))
            name += ch;
    }
    return name;
}

QString sha256Hex(const QByteArray &bytes)
{
    // toHex writes lower case, which checkRecordedChecksum relies on when it compares checksums as
    // strings.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

CorpusSources readProfileSources(const ProfileOptions &options, LetterRules *rules)
{
    const QDir folder(QFileInfo(options.sourceFolder).absoluteFilePath());
    const auto inFolder = [&](const char *name) { return folder.filePath(QLatin1String(name)); };
    const QHash<QString, QString> descriptions = readSourceList(inFolder(kSourceList));
    const QHash<QString, QString> recorded = readRecordedChecksums(folder.path());
    const auto read = [&](const QString &path) { return readSource(path, folder, descriptions, recorded); };

    // Read and parsed first, since countedVerses needs the rules. `*rules` is therefore already
    // filled if a later source throws.
    const SourceFile rulesFile = read(options.rulesFile);
    *rules = parseLetterRules(QString::fromUtf8(rulesFile.bytes), rulesFile.path);
    const SourceFile factsFile = read(inFolder(kSuraFacts));
    const SourceFile tanzil = read(inFolder(kTanzilText));
    const SourceFile madina = read(inFolder(kMadinaText));
    const SourceFile counted = read(options.textFile);
    const QString notice = readUtf8File(inFolder(kTanzilNotice)).trimmed();

    CorpusSources sources;
    sources.textFile = counted.path;
    sources.factsFile = factsFile.path;
    sources.facts = parseSuraFacts(QString::fromUtf8(factsFile.bytes), factsFile.path);
    // The two shown texts must be JSON arrays; only the counted text may also be XML.
    sources.tanzilVerses = parseVerseArray(tanzil.bytes, tanzil.path);
    sources.madinaVerses = parseVerseArray(madina.bytes, madina.path);
    QString countedNotice;
    // countedVerses sets countedNotice as a side effect, so this must run before the notice is
    // tested below.
    sources.suras = splitIntoSuras(countedVerses(counted, sources.facts, *rules, &countedNotice), sources.facts,
                                   counted.path);
    sources.words = options.words;
    sources.countedField = countedFieldName(options.name, counted.bytes, tanzil.bytes, madina.bytes);
    sources.about = {
        {QStringLiteral("profile"), options.name},
        {QStringLiteral("counted_text"), counted.description},
        {QStringLiteral("counted_text_sha256"), sha256Hex(counted.bytes)},
        {QStringLiteral("counted_field"), sources.countedField},
        {QStringLiteral("tanzil_text"), tanzil.description},
        {QStringLiteral("tanzil_text_sha256"), sha256Hex(tanzil.bytes)},
        {QStringLiteral("madina_text"), madina.description},
        {QStringLiteral("madina_text_sha256"), sha256Hex(madina.bytes)},
        {QStringLiteral("sura_facts"), factsFile.description},
        {QStringLiteral("sura_facts_sha256"), sha256Hex(factsFile.bytes)},
        {QStringLiteral("rules"), rulesFile.description},
        {QStringLiteral("rules_sha256"), sha256Hex(rulesFile.bytes)},
        {QStringLiteral("word_rule"), wordRuleName(options.words)},
        {QStringLiteral("builder"), QStringLiteral("velmora-build-corpus " VELMORA_VERSION)},
        {QStringLiteral("link"), QStringLiteral("https://tanzil.net")},
        {QStringLiteral("notice"), notice},
    };
    // A text that carries its own notice (the Uthmani text) keeps it beside
    // the notice of the Tanzil text every profile shows.
    if (!countedNotice.isEmpty())
        sources.about.push_back({QStringLiteral("counted_text_notice"), countedNotice});
    return sources;
}

} // namespace velmora::corpusbuild
