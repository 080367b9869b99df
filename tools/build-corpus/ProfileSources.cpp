/*
 * Gathers the inputs of one build profile: it reads the files, parses them into CorpusSources and
 * the letter rules, and records where they came from. The main files are read once as raw bytes,
 * and the same bytes serve both the parser and the checksum, so the recorded checksum describes
 * what was really used. The sura facts are parsed before the counted text, because they are needed
 * to split it into suras.
 */
#include "ProfileSources.h"

#include "platform/services/Error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#ifndef VELMORA_VERSION
// Used when the build does not define the version, so the string concatenation in the about data
// still compiles.
#define VELMORA_VERSION "unknown"
#endif

namespace velmora::corpusbuild {

namespace {

// path -> description, from sources.tsv.
QHash<QString, QString> readSourceList(const QString &path)
{
    QHash<QString, QString> descriptions;
    const QStringList lines = readUtf8File(path).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Covers a missing tab (-1) as well as an empty path (0). The line is already trimmed, so
        // a path followed by a tab and no description also ends up here.
        if (tab <= 0)
            throw Error(QStringLiteral("%1, line %2: expected path<TAB>description").arg(path).arg(i + 1));
        // A path listed twice keeps its last description.
        descriptions.insert(line.left(tab), line.mid(tab + 1).trimmed());
    }
    return descriptions;
}

// A file of the profile: its bytes, checksum and description.
struct SourceFile
{
    QString path;
    QByteArray bytes;
    QString description;
};

SourceFile readSource(const QString &path, const QDir &sourceFolder, const QHash<QString, QString> &descriptions)
{
    SourceFile file{path, readFileBytes(path), {}};
    // The list is keyed by paths relative to the source folder, so the file's path is brought into
    // that form before the lookup.
    const QString relative = sourceFolder.relativeFilePath(QFileInfo(path).absoluteFilePath());
    // A file that is not in the list is accepted and described by its name alone, which lets a
    // profile use a text or rules file from elsewhere.
    file.description = descriptions.value(relative,
                                          QStringLiteral("%1 (not a vendored file)").arg(QFileInfo(path).fileName()));
    return file;
}

} // namespace

// Picks the field by content, not by file name: a byte-for-byte copy of a shown text reuses that
// text's field, and a difference of one byte gives a field of its own. The builder adds an extra
// column exactly when the result is neither of the two shown names.
QString countedFieldName(const QString &profile, const QByteArray &counted, const QByteArray &tanzil,
                         const QByteArray &madina)
{
    if (counted == tanzil)
        return QStringLiteral("AIATANZIL");
    if (counted == madina)
        return QStringLiteral("AIAMADINA");
    QString name = QStringLiteral("AIA");
    for (QChar ch : profile.toUpper()) {
        // Only ASCII letters and digits are kept, so "imla" gives AIAIMLA and "my-text 2" gives
        // AIAMYTEXT2. A name with none of them leaves just AIA.
        if ((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')))
            name += ch;
    }
    return name;
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// `rules` must not be null. It is filled before the texts are parsed, so it may already be changed
// when a later step throws.
CorpusSources readProfileSources(const ProfileOptions &options, LetterRules *rules)
{
    // Made absolute because readSource computes paths relative to this folder from absolute file
    // paths.
    const QDir folder(QFileInfo(options.sourceFolder).absoluteFilePath());
    const auto inFolder = [&](const char *name) { return folder.filePath(QLatin1String(name)); };
    const QHash<QString, QString> descriptions = readSourceList(inFolder(kSourceList));

    const SourceFile rulesFile = readSource(options.rulesFile, folder, descriptions);
    *rules = parseLetterRules(QString::fromUtf8(rulesFile.bytes), rulesFile.path);
    const SourceFile factsFile = readSource(inFolder(kSuraFacts), folder, descriptions);
    const SourceFile tanzil = readSource(inFolder(kTanzilText), folder, descriptions);
    const SourceFile madina = readSource(inFolder(kMadinaText), folder, descriptions);
    // May be the same file as one of the two shown texts; it is then simply read again and
    // recognised by its bytes.
    const SourceFile counted = readSource(options.textFile, folder, descriptions);
    const QString notice = readUtf8File(inFolder(kTanzilNotice)).trimmed();

    CorpusSources sources;
    sources.textFile = counted.path;
    sources.factsFile = factsFile.path;
    sources.facts = parseSuraFacts(QString::fromUtf8(factsFile.bytes), factsFile.path);
    sources.tanzilVerses = parseVerseArray(tanzil.bytes, tanzil.path);
    sources.madinaVerses = parseVerseArray(madina.bytes, madina.path);
    // Needs sources.facts, so it must stay after the line that parses them.
    sources.suras = splitIntoSuras(parseVerseArray(counted.bytes, counted.path), sources.facts, counted.path);
    sources.words = options.words;
    sources.countedField = countedFieldName(options.name, counted.bytes, tanzil.bytes, madina.bytes);
    // Provenance that writeCorpus passes on with each table. The checksums cover the file bytes
    // before decoding, so they can be compared with those of the files on disk.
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
    return sources;
}

} // namespace velmora::corpusbuild
