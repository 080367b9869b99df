// Builds the seven corpus table files from the vendored source text.
//
//   velmora-build-corpus <source folder> <output folder>
//
// The source folder holds quran.json, sura-facts.tsv and letter-rules.tsv.
// Everything is built and checked in memory first; on any error nothing is
// written and the previous files stay as they were.

#include "CorpusBuilder.h"
#include "CorpusChecks.h"
#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>

using namespace velmora;
using namespace velmora::corpusbuild;

namespace {

void print(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

void printTotals(const BuiltCorpus &corpus, const LetterRules &rules, qint64 buildMs, qint64 writeMs)
{
    const CorpusTotals &t = corpus.totals;
    print(QStringLiteral("corpus: %1 suras, %2 verses, %3 words, %4 distinct words, %5 letters")
              .arg(t.suras).arg(t.verses).arg(t.words).arg(t.distinctWords).arg(t.letters));
    std::array<int, kLetters> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return t.letterCounts[a] > t.letterCounts[b]; });
    QStringList top;
    for (int i = 0; i < 5; ++i) {
        const char32_t code[] = {rules.letters[order[i]].code};
        top.append(QStringLiteral("%1 %2").arg(QString::fromUcs4(code, 1)).arg(t.letterCounts[order[i]]));
    }
    print(QStringLiteral("most frequent letters: ") + top.join(QLatin1String(", ")));
    print(QStringLiteral("read, built and checked in %1 ms, written in %2 ms").arg(buildMs).arg(writeMs));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: velmora-build-corpus <source folder> <output folder>\n", stderr);
        return 2;
    }
    const QDir source(args[1]);
    const QString output = args[2];
    try {
        QElapsedTimer timer;
        timer.start();
        const LetterRules rules = readLetterRules(source.filePath(QStringLiteral("letter-rules.tsv")));
        CorpusSources sources;
        sources.quranFile = source.filePath(QStringLiteral("quran.json"));
        sources.factsFile = source.filePath(QStringLiteral("sura-facts.tsv"));
        sources.suras = readQuranJson(sources.quranFile);
        sources.facts = readSuraFacts(sources.factsFile);
        const BuiltCorpus corpus = buildCorpus(sources, rules);
        checkCorpus(corpus, sources.facts, rules, kSuraCount);
        const qint64 buildMs = timer.restart();
        writeCorpus(corpus, output);
        printTotals(corpus, rules, buildMs, timer.elapsed());
    } catch (const Error &error) {
        std::fprintf(stderr, "velmora-build-corpus: %s\n", error.what());
        return 1;
    }
    return 0;
}
