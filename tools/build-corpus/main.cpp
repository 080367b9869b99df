// Builds the seven table files of one profile.
//
//   velmora-build-corpus --text FILE --rules FILE --words any-space|ascii-space
//                        --name NAME --out DIR [--source DIR]
//   velmora-build-corpus <source folder> <output folder>
//
// --text is the text to count (a JSON array of verse strings in mushaf
// order); --source is the folder of the shared sources (sura facts, the two
// shown texts, sources.tsv, Tanzil's notice), by default the folder above
// the text's. The two-argument form builds the default profile, tanzil,
// from a source folder. Everything is built and checked in memory first; on
// any error nothing is written and the previous files stay as they were.

#include "CorpusBuilder.h"
#include "CorpusChecks.h"
#include "ProfileSources.h"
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
                 "--name NAME --out DIR [--source DIR]\n"
                 "       velmora-build-corpus <source folder> <output folder>\n",
                 problem.toUtf8().constData());
    std::exit(2);
}

// The profile and output folder from the command line; exits with a usage
// message on anything missing or unknown.
std::pair<ProfileOptions, QString> parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption text(QStringLiteral("text"), QStringLiteral("the text to count"), QStringLiteral("FILE"));
    const QCommandLineOption rules(QStringLiteral("rules"), QStringLiteral("the letter rules"), QStringLiteral("FILE"));
    const QCommandLineOption words(QStringLiteral("words"), QStringLiteral("the word rule"), QStringLiteral("RULE"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("the profile name"), QStringLiteral("NAME"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("the output folder"), QStringLiteral("DIR"));
    const QCommandLineOption source(QStringLiteral("source"), QStringLiteral("the shared sources"),
                                    QStringLiteral("DIR"));
    parser.addOptions({text, rules, words, name, out, source});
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
        return {options, positional[1]};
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
    return {options, parser.value(out)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto [options, output] = parseArguments(app.arguments());
    try {
        QElapsedTimer timer;
        timer.start();
        LetterRules rules;
        const CorpusSources sources = readProfileSources(options, &rules);
        const BuiltCorpus corpus = buildCorpus(sources, rules);
        checkCorpus(corpus, sources.facts, rules, kSuraCount);
        const qint64 buildMs = timer.restart();
        writeCorpus(corpus, output);
        printTotals(options.name, corpus, rules, buildMs, timer.elapsed());
    } catch (const Error &error) {
        std::fprintf(stderr, "velmora-build-corpus: %s\n", error.what());
        return 1;
    }
    return 0;
}
