// Builds the seven table files of one profile.
//
//   velmora-build-corpus --text FILE --rules FILE --words any-space|ascii-space
//                        --name NAME --out DIR [--source DIR] [--morphology DIR [--list-unaligned]]
//   velmora-build-corpus <source folder> <output folder>
//
// --text is the text to count (a JSON array of verse strings in mushaf
// order); --source is the folder of the shared sources (sura facts, the two
// shown texts, sources.tsv, Tanzil's notice), by default the folder above
// the text's. --morphology names the folder of the Text-Fabric morphology:
// the build then also writes Morphology.cds, the morphology laid on the
// profile's words, and prints the share of its words that took it
// (--list-unaligned lists the others). The two-argument form builds the default profile, tanzil,
// from a source folder. Everything is built and checked in memory first; on
// any error nothing is written and the previous files stay as they were.

#include "CorpusBuilder.h"
#include "CorpusChecks.h"
#include "MorphologyBuild.h"
#include "ProfileSources.h"
#include "corpus/MorphologyFile.h"
#include "platform/services/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>

using namespace velmora;
using namespace velmora::corpusbuild;

namespace {

void print(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

void printTotals(const QString &name, const BuiltCorpus &corpus, const LetterRules &rules, qint64 buildMs,
                 qint64 writeMs)
{
    const CorpusTotals &t = corpus.totals;
    print(QStringLiteral("profile %1: %2 suras, %3 verses, %4 words (%5 in the 28-letter form), %6 distinct "
                         "words, %7 letters as written, %8 letters in the 28-letter form")
              .arg(name)
              .arg(t.suras)
              .arg(t.verses)
              .arg(t.wordsAsWritten)
              .arg(t.words)
              .arg(t.distinctWords)
              .arg(t.lettersAsWritten)
              .arg(t.letters));
    std::array<int, kLetters> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return t.letterCounts[a] > t.letterCounts[b]; });
    QStringList top;
    for (int i = 0; i < 5; ++i) {
        const char32_t code[] = {rules.letters[order[i]].code};
        top.append(QStringLiteral("%1 %2").arg(QString::fromUcs4(code, 1)).arg(t.letterCounts[order[i]]));
    }
    print(QStringLiteral("most frequent letters: ") + top.join(QLatin1String(", ")));
    print(QStringLiteral("read, built and checked in %1 ms, written in %2 ms").arg(buildMs).arg(writeMs));
}

[[noreturn]] void usage(const QString &problem)
{
    std::fprintf(stderr,
                 "velmora-build-corpus: %s\n"
                 "usage: velmora-build-corpus --text FILE --rules FILE --words any-space|ascii-space "
                 "--name NAME --out DIR [--source DIR] [--morphology DIR [--list-unaligned]]\n"
                 "       velmora-build-corpus <source folder> <output folder>\n",
                 problem.toUtf8().constData());
    std::exit(2);
}

struct Arguments
{
    ProfileOptions options;
    QString output;
    QString morphology; // the Text-Fabric morphology to lay on the words; none when empty
    bool listUnaligned = false;
};

void printMorphology(const BuiltMorphology &morphology, bool listUnaligned)
{
    const ProjectionCoverage &c = morphology.coverage;
    print(QStringLiteral("morphology: %1 of %2 words aligned (%3 %), %4 unaligned, %5 rows")
              .arg(c.aligned)
              .arg(c.words)
              .arg(100.0 * c.share(), 0, 'f', 2)
              .arg(c.words - c.aligned)
              .arg(morphology.table.rows.size()));
    if (!listUnaligned)
        return;
    for (const UnalignedWord &word : morphology.unaligned)
        print(
            QStringLiteral("unaligned %1:%2 word %3 %4").arg(word.sura).arg(word.verse).arg(word.word).arg(word.text));
}

// The profile and output folder from the command line; exits with a usage
// message on anything missing or unknown.
Arguments parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption text(QStringLiteral("text"), QStringLiteral("the text to count"), QStringLiteral("FILE"));
    const QCommandLineOption rules(QStringLiteral("rules"), QStringLiteral("the letter rules"), QStringLiteral("FILE"));
    const QCommandLineOption words(QStringLiteral("words"), QStringLiteral("the word rule"), QStringLiteral("RULE"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("the profile name"), QStringLiteral("NAME"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("the output folder"), QStringLiteral("DIR"));
    const QCommandLineOption source(QStringLiteral("source"), QStringLiteral("the shared sources"),
                                    QStringLiteral("DIR"));
    const QCommandLineOption morphology(QStringLiteral("morphology"), QStringLiteral("the Text-Fabric morphology"),
                                        QStringLiteral("DIR"));
    const QCommandLineOption listUnaligned(QStringLiteral("list-unaligned"),
                                           QStringLiteral("list the words that took no morphology"));
    parser.addOptions({text, rules, words, name, out, source, morphology, listUnaligned});
    if (!parser.parse(arguments))
        usage(parser.errorText());

    ProfileOptions options;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() == 2 && parser.optionNames().isEmpty()) {
        options.sourceFolder = positional[0];
        const QDir folder(positional[0]);
        options.name = QStringLiteral("tanzil");
        options.textFile = folder.filePath(QLatin1String(kTanzilText));
        options.rulesFile = folder.filePath(QLatin1String(kLetterRules));
        return {options, positional[1], {}, false};
    }
    if (!positional.isEmpty())
        usage(QStringLiteral("unexpected argument '%1'").arg(positional.first()));
    for (const QCommandLineOption *required : {&text, &rules, &words, &name, &out}) {
        if (!parser.isSet(*required))
            usage(QStringLiteral("--%1 is missing").arg(required->names().first()));
    }
    WordRule rule = WordRule::AnySpace;
    if (!counting::parseWordRule(parser.value(words), &rule))
        usage(QStringLiteral("--words must be any-space or ascii-space, not '%1'").arg(parser.value(words)));
    options.name = parser.value(name).trimmed();
    if (options.name.isEmpty())
        usage(QStringLiteral("--name is empty"));
    options.textFile = parser.value(text);
    options.rulesFile = parser.value(rules);
    options.words = rule;
    options.sourceFolder = parser.isSet(source) ? parser.value(source)
                                                : QFileInfo(QFileInfo(options.textFile).absolutePath()).absolutePath();
    if (parser.isSet(listUnaligned) && !parser.isSet(morphology))
        usage(QStringLiteral("--list-unaligned needs --morphology"));
    return {options, parser.value(out), parser.value(morphology), parser.isSet(listUnaligned)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto [options, output, morphologyFolder, listUnaligned] = parseArguments(app.arguments());
    try {
        QElapsedTimer timer;
        timer.start();
        LetterRules rules;
        const CorpusSources sources = readProfileSources(options, &rules);
        const BuiltCorpus corpus = buildCorpus(sources, rules);
        checkCorpus(corpus, sources.facts, rules, kSuraCount);
        std::optional<BuiltMorphology> morphology;
        if (!morphologyFolder.isEmpty())
            morphology = buildMorphology(morphologyFolder, options.sourceFolder, corpus, rules);
        const qint64 buildMs = timer.restart();
        writeCorpus(corpus, output);
        if (morphology)
            writeTableFile(QDir(output).filePath(morphologyFileName()), morphology->table, morphology->about);
        printTotals(options.name, corpus, rules, buildMs, timer.elapsed());
        if (morphology)
            printMorphology(*morphology, listUnaligned);
    } catch (const Error &error) {
        std::fprintf(stderr, "velmora-build-corpus: %s\n", error.what());
        return 1;
    }
    return 0;
}
