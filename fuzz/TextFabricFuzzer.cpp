// Feeds arbitrary bytes to the Text-Fabric reader as a folder of feature
// files. The input is a list of files separated by NUL bytes; each starts
// with a line naming it (otype, oslots, lemma …, without ".tf") followed by
// its content. Any folder may be refused; none may crash, leak or
// misbehave. A part named "verses" is no file but the text the morphology
// is laid on: one verse a line, its sura, its number and its words, split at
// spaces. A folder that opens has each of its features read, its slots
// walked, and is then read as a morphology, alone and laid on the verses.

#include "morphology/MorphologyRows.h"
#include "morphology/TextFabric.h"
#include "platform/services/Error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <string>

#include <unistd.h>

namespace {

const QString &folderPath()
{
    static const QString path = QStringLiteral("/tmp/velmora-fuzz-tf-%1").arg(::getpid());
    return path;
}

// A file name the harness accepts: a short feature name of letters, digits,
// '@', '_' or '-', so that every file lands in the folder.
bool acceptableName(QByteArrayView name)
{
    return !name.isEmpty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' || c == '_'
            || c == '-';
    });
}

// The verses of a "verses" part: lines of a sura, a verse and its words.
std::vector<velmora::VerseWords> readVerses(QByteArrayView part)
{
    std::vector<velmora::VerseWords> verses;
    for (const QByteArray &line : part.toByteArray().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2)
            continue;
        velmora::VerseWords verse;
        verse.sura = fields[0].toInt();
        verse.verse = fields[1].toInt();
        for (qsizetype i = 2; i < fields.size(); ++i)
            verse.words << QString::fromUtf8(fields[i]);
        verses.push_back(std::move(verse));
    }
    return verses;
}

struct Input
{
    QStringList features; // the names of the files written
    std::vector<velmora::VerseWords> verses;
};

// Writes the input's files into the folder, emptied first.
Input writeFolder(QByteArrayView input)
{
    QDir folder(folderPath());
    folder.removeRecursively();
    QDir().mkpath(folderPath());
    Input written;
    qsizetype start = 0;
    while (start < input.size()) {
        qsizetype end = input.indexOf('\0', start);
        if (end < 0)
            end = input.size();
        const QByteArrayView part = input.sliced(start, end - start);
        start = end + 1;
        const qsizetype newline = part.indexOf('\n');
        if (newline < 0 || !acceptableName(part.first(newline)))
            continue;
        const QString name = QString::fromLatin1(part.first(newline));
        if (name == QLatin1String("verses")) {
            written.verses = readVerses(part.sliced(newline + 1));
            continue;
        }
        QFile file(folder.filePath(name + QStringLiteral(".tf")));
        const QByteArrayView content = part.sliced(newline + 1);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content.data(), content.size()) < 0)
            continue;
        if (!written.features.contains(name))
            written.features << name;
    }
    return written;
}

void exercise(const velmora::TextFabric &corpus, const Input &input)
{
    (void)corpus.slotType();
    for (const QString &type : corpus.types()) {
        const velmora::NodeRange nodes = corpus.nodes(type);
        (void)nodes.count();
    }
    for (const QString &name : input.features) {
        if (name == QLatin1String("otype") || name == QLatin1String("oslots"))
            continue;
        try {
            const std::vector<QString> values = corpus.feature(name);
            for (const QString &value : values)
                (void)value.size();
        } catch (const velmora::Error &) { }
    }
    try {
        const velmora::NodeSlots held = corpus.nodeSlots();
        // The first nodes after the slots and the last ones, and one past
        // each end: walking every node of a large folder would only slow
        // the search down.
        const int last = corpus.maxNode();
        for (int node :
             {0, corpus.slotCount(), corpus.slotCount() + 1, corpus.slotCount() + 2, last - 1, last, last + 1}) {
            std::size_t count = 0;
            for (const velmora::NodeRange &range : held.rangesOf(node))
                count += std::size_t(range.count());
            if (count <= 4096)
                (void)held.slotsOf(node);
        }
    } catch (const velmora::Error &) { }
    try {
        (void)velmora::readMorphology(corpus);
    } catch (const velmora::Error &) { }
    if (input.verses.empty())
        return;
    try {
        (void)velmora::readMorphology(corpus, input.verses);
    } catch (const velmora::Error &) { }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Input input = writeFolder(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    try {
        const velmora::TextFabric corpus(folderPath());
        exercise(corpus, input);
    } catch (const velmora::Error &) {
        // a missing or damaged otype.tf: an expected outcome
    }
    QDir(folderPath()).removeRecursively();
    return 0;
}
