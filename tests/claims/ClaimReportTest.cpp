// The claim report: what it says, the command that checks the claim again
// (read back by the claim command's own parser), the grouped variants, the
// histogram, the PDF's layout as poppler reads it, and files written whole
// or not at all.

#include "ClaimFixture.h"

#include "ClaimCommand.h"
#include "browser/Language.h"
#include "claims/ClaimAnswer.h"
#include "claims/ClaimCommandLine.h"
#include "claims/ClaimReport.h"
#include "claims/ClaimReportFiles.h"
#include "counting/Switches.h"
#include "platform/services/Error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace velmora::claims {
namespace {

using test::verse;

// ق twice in sura 1, once more with the basmala counted; the other profile
// has one ق fewer.
test::FixtureSource source()
{
    test::FixtureSource s;
    s.add(test::fixtureText(QStringLiteral("t"), {verse(1, 1, "ق قال"), verse(2, 1, "ن")}));
    s.add(test::fixtureText(QStringLiteral("t+basmala=count"), {verse(1, 1, "ق قال قل"), verse(2, 1, "ن")}));
    s.add(test::fixtureText(QStringLiteral("t+initials=spelled"), {verse(1, 1, "قاف قال"), verse(2, 1, "نون")}));
    s.add(test::fixtureText(QStringLiteral("t+basmala=count+initials=spelled"),
                            {verse(1, 1, "قاف قال قل"), verse(2, 1, "نون")}));
    s.add(test::fixtureText(QStringLiteral("m"), {verse(1, 1, "قال"), verse(2, 1, "ن")}));
    return s;
}

Claim qafIsEven()
{
    Claim claim;
    claim.quantity.letters = {QString::fromUtf8("ق")};
    claim.property = {PropertyKind::DivisibleBy, 2};
    return claim;
}

ReportFacts facts(Qt::LayoutDirection direction = Qt::RightToLeft)
{
    ReportFacts f;
    f.programVersion = QStringLiteral("1.10");
    f.made = QDateTime(QDate(2026, 12, 31), QTime(23, 58, 7));
    f.commandLine = QStringLiteral("velmora-query claim --letters ق --variant t --seed 42 --draws 100");
    f.direction = direction;
    return f;
}

TEST(ClaimReport, HoldsEveryPartAndEscapesTextFromFiles)
{
    test::FixtureSource s = source();
    const ClaimAnswer answer = checkClaim(s, qafIsEven(), QStringLiteral("t"), 42, 100);
    EXPECT_EQ(answer.provenance.keys(), (QStringList{QStringLiteral("m"), QStringLiteral("t")}));
    const QString html = claimReportHtml(answer, facts(), ReportFormat::Html);
    EXPECT_TRUE(html.contains(QStringLiteral("t+basmala=count")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;fixture&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<fixture>")));
    EXPECT_TRUE(html.contains(QStringLiteral("42"))); // the seed
    EXPECT_TRUE(html.contains(QStringLiteral("Velmora 1.10")));
    EXPECT_TRUE(html.contains(QStringLiteral("2026-12-31 23:58:07")));
    EXPECT_TRUE(html.contains(facts().commandLine.toHtmlEscaped()));
    // The claim, the verdict and the chance read in the interface language.
    EXPECT_TRUE(html.contains(claimText(answer.claim).toHtmlEscaped()));
    EXPECT_TRUE(html.contains(verdictSentence(answer.variants).toHtmlEscaped()));
    EXPECT_TRUE(html.contains(answer.chance.shapeText.toHtmlEscaped()));
    for (const QString &english : {answer.claim.describe(), answer.variants.sentence(), answer.chance.shape})
        EXPECT_FALSE(html.contains(english.toHtmlEscaped())) << english.toStdString();
    // Every switch value is explained, in the interface language.
    for (int sw = 0; sw < counting::kSwitchCount; ++sw) {
        for (int v = 0; v < counting::switchValueNames(sw).size(); ++v) {
            const QString description = counting::switchValueDescription(sw, v);
            ASSERT_FALSE(description.isEmpty());
            EXPECT_TRUE(html.contains(description.toHtmlEscaped())) << description.toStdString();
        }
    }
    // The histogram is a picture in the file itself.
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"data:image/png;base64,")));
    EXPECT_TRUE(html.contains(QStringLiteral("<body dir=\"rtl\">")));
    EXPECT_TRUE(claimReportHtml(answer, facts(Qt::LeftToRight), ReportFormat::Html)
                    .contains(QStringLiteral("<body dir=\"ltr\">")));
}

// The words of `html`'s text written in Arabic letters, longer than one
// letter (a claim's letters stand alone), joined for the failure message.
std::string arabicWords(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    static const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    static const QRegularExpression separators(QStringLiteral("[\\s.,:;()«»“”\"'‘’]+"));
    QStringList words;
    for (const QString &word : document.toPlainText().split(separators, Qt::SkipEmptyParts)) {
        if (word.contains(arabic) && word.size() > 1)
            words << word;
    }
    return words.join(QStringLiteral(" | ")).toStdString();
}

// In English and French the report reads in that language alone, left to
// right; in Arabic, right to left.
TEST(ClaimReport, AChanceThatCannotBeEstimatedIsSaidSoWithoutAHistogram)
{
    test::FixtureSource s = source();
    Claim claim = qafIsEven();
    claim.quantity.letters = test::letters28(); // the one choice of 28 letters of 28
    const ClaimAnswer answer = checkClaim(s, claim, QStringLiteral("t"), 42, 100);
    ASSERT_FALSE(answer.chance.estimable);
    ASSERT_FALSE(answer.chance.anyVariant.estimable);
    const QString html = claimReportHtml(answer, facts(), ReportFormat::Html);
    EXPECT_TRUE(html.contains(answer.chance.why.reasonText.toHtmlEscaped()));
    EXPECT_TRUE(html.contains(answer.chance.shapeText.toHtmlEscaped()));
    EXPECT_FALSE(html.contains(QStringLiteral("data:image/png"))) << "a histogram of no draws";
    EXPECT_FALSE(html.contains(QString::fromUtf8("مجال الثقة"))) << "an interval of no draws";

    // A claim with something to compare keeps its figures and its picture.
    const QString estimable = claimReportHtml(checkClaim(s, qafIsEven(), QStringLiteral("t"), 42, 100), facts(),
                                              ReportFormat::Html);
    EXPECT_TRUE(estimable.contains(QString::fromUtf8("مجال الثقة")));
    EXPECT_TRUE(estimable.contains(QStringLiteral("data:image/png")));
}

TEST(ClaimReport, ReadsInTheInterfaceLanguage)
{
    test::FixtureSource s = source();
    for (const Language language : {Language::English, Language::French}) {
        SCOPED_TRACE(languageCode(language).toStdString());
        ASSERT_TRUE(applyLanguage(language));
        // The answer's own sentences are made in the language of its check.
        const ClaimAnswer answer = checkClaim(s, qafIsEven(), QStringLiteral("t"), 42, 100);
        const QString html = claimReportHtml(answer, facts(layoutDirectionFor(language)), ReportFormat::Html);
        EXPECT_EQ(arabicWords(html), std::string());
        EXPECT_TRUE(html.contains(QStringLiteral("<body dir=\"ltr\">")));
    }
    applyLanguage(Language::Arabic);
}

// The variants that keep the verdict are one line per value; every variant
// is listed in the HTML's appendix alone.
TEST(ClaimReport, GroupsTheVariantsAndListsThemAllInTheHtmlAlone)
{
    VariantTable table;
    table.chosen = QStringLiteral("t");
    table.value = 38;
    table.holds = true;
    table.rows = {{QStringLiteral("t"), 38, true, {}, {}},
                  {QStringLiteral("t+a=1"), 39, false, {QStringLiteral("a=1")}, {}},
                  {QStringLiteral("t+b=1"), 38, true, {QStringLiteral("b=1")}, {}},
                  {QStringLiteral("t+c=1"), 57, true, {QStringLiteral("c=1")}, {}},
                  {QStringLiteral("t+d=1"), 38, true, {QStringLiteral("d=1")}, {}}};
    const std::vector<OutcomeLine> lines = outcomeLines(table);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value, 38);
    EXPECT_EQ(lines[0].variants, 2);
    EXPECT_EQ(lines[1].value, 57);
    EXPECT_EQ(lines[1].variants, 1);

    ClaimAnswer answer;
    answer.claim = qafIsEven();
    answer.variants = table;
    answer.chance.histogram.bars = {3, 1};
    answer.chance.histogram.from = {0, 1};
    answer.chance.histogram.to = {0, 1};
    const QString pdf = claimReportHtml(answer, facts(), ReportFormat::Pdf);
    const QString html = claimReportHtml(answer, facts(), ReportFormat::Html);
    EXPECT_TRUE(pdf.contains(QStringLiteral("t+a=1")));  // it changes the verdict
    EXPECT_FALSE(pdf.contains(QStringLiteral("t+d=1"))); // one of the two giving 38
    EXPECT_TRUE(html.contains(QStringLiteral("t+d=1")));
    EXPECT_GT(html.size(), pdf.size());
}

// Every distinct notice once, at the end; each text with its checksum.
TEST(ClaimReport, NamesEachTextWithItsChecksumAndEachNoticeOnceAtTheEnd)
{
    ClaimAnswer answer;
    answer.claim = qafIsEven();
    answer.variants.chosen = QStringLiteral("a");
    answer.variants.rows = {{QStringLiteral("a"), 0, true, {}, {}}};
    const QStringList lines{QStringLiteral("folder: /x/"), QStringLiteral("counted_text: Tanzil simple-clean 1.1"),
                            QStringLiteral("counted_text_sha256: 0123abcd"),
                            QStringLiteral("notice: Copyright (C) the text's makers")};
    answer.provenance = {{QStringLiteral("a"), lines}, {QStringLiteral("b"), lines}};
    const QString html = claimReportHtml(answer, facts(), ReportFormat::Html);
    EXPECT_EQ(html.count(QStringLiteral("Copyright (C) the text's makers")), 1) << html.toStdString();
    // The chosen variant's profile first.
    answer.variants.chosen = QStringLiteral("b");
    const QString chosenFirst = claimReportHtml(answer, facts(), ReportFormat::Html);
    EXPECT_LT(chosenFirst.indexOf(QStringLiteral(">b</h3>")), chosenFirst.indexOf(QStringLiteral(">a</h3>")));
    EXPECT_GT(html.indexOf(QStringLiteral("Copyright")), html.indexOf(QStringLiteral("ملحق")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("<td>\u202aTanzil simple-clean 1.1\u202c</td><td>\u202a0123abcd\u202c</td>")));
}

// Each bar is as high as its count, the bar of the property in red.
TEST(ClaimReport, TheHistogramsBarsAreAsHighAsTheirCounts)
{
    ChanceHistogram histogram;
    histogram.bars = {40, 20, 0, 10};
    histogram.from = {0, 1, 2, 3};
    histogram.to = {0, 1, 2, 3};
    histogram.marked = 0;
    const QImage image = chanceHistogramImage(histogram);
    ASSERT_FALSE(image.isNull());
    const int margin = 20;
    const int barWidth = (image.width() - 2 * margin) / 4;
    std::vector<int> heights;
    std::vector<QColor> colours;
    for (int b = 0; b < 4; ++b) {
        const int x = margin + b * barWidth + barWidth / 2;
        int coloured = 0;
        QColor colour;
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue()) { // neither white, black nor grey
                ++coloured;
                colour = c;
            }
        }
        heights.push_back(coloured);
        colours.push_back(colour);
    }
    ASSERT_GT(heights[0], 100);
    EXPECT_NEAR(heights[1], heights[0] / 2.0, 2);
    EXPECT_EQ(heights[2], 0);
    EXPECT_NEAR(heights[3], heights[0] / 4.0, 2);
    EXPECT_GT(colours[0].red(), colours[0].blue());
    EXPECT_LT(colours[1].red(), colours[1].blue());
    EXPECT_TRUE(chanceHistogramImage(ChanceHistogram{}).isNull());
}

bool sameClaim(const Claim &a, const Claim &b)
{
    return a.quantity.kind == b.quantity.kind && a.quantity.letters == b.quantity.letters
        && a.quantity.word == b.quantity.word && a.quantity.foldWord == b.quantity.foldWord
        && a.scope.kind == b.scope.kind && a.scope.suras == b.scope.suras && a.scope.initials == b.scope.initials
        && a.quantity.match == b.quantity.match && a.scope.verses == b.scope.verses && a.scope.except == b.scope.except
        && a.property.kind == b.property.kind
        && (a.property.kind == PropertyKind::Prime || a.property.number == b.property.number);
}

// The words a POSIX shell splits `line` into.
QStringList shellWords(const QString &line)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' ") + line});
    EXPECT_TRUE(shell.waitForFinished(10000));
    return QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The command line, split by a shell and read by the claim command's
// parser, is the claim, the variant, the seed and the draws it was made of.
TEST(ClaimCommandLine, IsReadBackAsTheSameClaim)
{
    struct Case
    {
        const char *name;
        Claim claim;
        QString corpus;
    };
    std::vector<Case> cases;
    const auto add = [&cases](const char *name, const std::function<void(Claim &)> &make, QString corpus = {}) {
        Claim claim;
        make(claim);
        cases.push_back({name, claim, std::move(corpus)});
    };
    add("letters in suras", [](Claim &c) {
        c.quantity.letters = {QStringLiteral("ق")};
        c.scope.kind = ScopeKind::Suras;
        c.scope.suras = {42, 50};
    });
    add("a folded word, prime", [](Claim &c) {
        c.quantity.kind = QuantityKind::Word;
        c.quantity.word = QStringLiteral("الله");
        c.quantity.foldWord = true;
        c.property = {PropertyKind::Prime, 0};
    });
    add("total verses in two ranges, equals", [](Claim &c) {
        c.quantity.kind = QuantityKind::TotalVerses;
        c.scope.kind = ScopeKind::Verses;
        c.scope.verses = {{{2, 1}, {2, 20}}, {{9, 128}, {9, 129}}};
        c.property = {PropertyKind::Equals, 22};
    });
    add("a word family in suras but some verses", [](Claim &c) {
        c.quantity.kind = QuantityKind::Word;
        c.quantity.match = WordMatch::Family;
        c.quantity.word = QStringLiteral("الله");
        c.scope.kind = ScopeKind::Suras;
        c.scope.suras = {1, 2, 3};
        c.scope.except = {{{2, 5}, {2, 5}}};
    });
    add("a phrase", [](Claim &c) {
        c.quantity.kind = QuantityKind::Word;
        c.quantity.match = WordMatch::Phrase;
        c.quantity.word = QStringLiteral("بسم الله");
    });
    add("word forms summed", [](Claim &c) {
        c.quantity.kind = QuantityKind::Word;
        c.quantity.word = QStringLiteral("الله,لله");
    });
    add("total suras and basmalas", [](Claim &c) { c.quantity.kind = QuantityKind::TotalSuras; });
    add("total basmalas", [](Claim &c) { c.quantity.kind = QuantityKind::TotalBasmalas; });
    add("verse numbers of letters in opened suras, a spaced group", [](Claim &c) {
        c.quantity.kind = QuantityKind::SumVerseNumbers;
        c.quantity.letters = {QStringLiteral("ا"), QStringLiteral("ل"), QStringLiteral("م")};
        c.scope.kind = ScopeKind::Initials;
        c.scope.initials = {QStringLiteral("حم عسق"), QStringLiteral("ق")};
    });
    add("sura numbers of a word", [](Claim &c) {
        c.quantity.kind = QuantityKind::SumSuraNumbers;
        c.quantity.word = QStringLiteral("رب");
        c.property = {PropertyKind::DivisibleBy, 7};
    });
    add(
        "abjad of every letter, a folder a shell would split and expand",
        [](Claim &c) { c.quantity.kind = QuantityKind::Abjad; }, QStringLiteral("/tmp/it's a folder/$HOME"));
    add("abjad of named letters", [](Claim &c) {
        c.quantity.kind = QuantityKind::Abjad;
        c.quantity.letters = {QStringLiteral("ق")};
    });
    add("total letters", [](Claim &c) { c.quantity.kind = QuantityKind::TotalLetters; });
    add("total words", [](Claim &c) { c.quantity.kind = QuantityKind::TotalWords; });

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString variant = QStringLiteral("tanzil+basmala=count+initials=spelled");
        const QString line = claimCommandLine(c.claim, variant, 9007199254740991ULL, 2500, c.corpus);
        const QStringList words = shellWords(line);
        ASSERT_GE(words.size(), 2) << line.toStdString();
        EXPECT_EQ(words[0], QStringLiteral("velmora-query"));
        EXPECT_EQ(words[1], QStringLiteral("claim"));
        EXPECT_EQ(words.mid(2), claimArguments(c.claim, variant, 9007199254740991ULL, 2500, c.corpus));
        const query::ClaimOptions read = query::parseClaimArguments(words.mid(2));
        EXPECT_TRUE(sameClaim(read.claim, c.claim)) << line.toStdString();
        EXPECT_EQ(read.variant, variant);
        EXPECT_EQ(read.corpus, c.corpus);
        EXPECT_TRUE(read.seedGiven);
        EXPECT_EQ(read.seed, 9007199254740991ULL);
        EXPECT_EQ(read.draws, 2500);

        // Broken into lines for a page, it is the same command to a shell.
        const QString wrapped = claimCommandLine(c.claim, variant, 9007199254740991ULL, 2500, c.corpus, 40);
        EXPECT_EQ(shellWords(wrapped), words) << wrapped.toStdString();
        // Each line fits, but for one holding a single option longer than the line.
        for (QString part : wrapped.split(QLatin1Char('\n'))) {
            part.remove(QStringLiteral(" \\"));
            EXPECT_TRUE(part.size() <= 40 || shellWords(part).size() <= 2) << part.toStdString();
        }
        EXPECT_EQ(wrapped.count(QLatin1Char('\n')), wrapped.count(QStringLiteral(" \\\n")));
    }
}

struct PlacedWord
{
    QString text;
    double x = 0;
    double y = 0;
};

// The words poppler reads on page 1 of a PDF, with the left and top edge of each.
std::vector<PlacedWord> pageWords(const QString &pdf)
{
    QProcess poppler;
    poppler.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QStringLiteral("1"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(poppler.waitForFinished(30000));
    EXPECT_EQ(poppler.exitCode(), 0) << poppler.readAllStandardError().toStdString();
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    std::vector<PlacedWord> words;
    const QString text = QString::fromUtf8(poppler.readAllStandardOutput());
    for (const QRegularExpressionMatch &m : word.globalMatch(text))
        words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    return words;
}

// Written as a PDF, a table's first column is on the side the language
// starts from: the variant "t+basmala=count" beside its value, 3.
TEST(ClaimReportFile, ThePdfsTablesRunInTheReportsDirection)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils, scripts/install-deps) is not installed";
    test::FixtureSource s = source();
    const ClaimAnswer answer = checkClaim(s, qafIsEven(), QStringLiteral("t"), 42, 100);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        const QString name = dir.filePath(direction == Qt::RightToLeft ? QStringLiteral("rtl.pdf")
                                                                       : QStringLiteral("ltr.pdf"));
        EXPECT_EQ(
            saveClaimReport(answer, facts(direction), ReportFormat::Pdf, OutputPlacement::explicitName(name, false)),
            name);
        const std::vector<PlacedWord> words = pageWords(name);
        const auto find = [&words](const QString &text, double nearY) {
            const PlacedWord *best = nullptr;
            for (const PlacedWord &w : words) {
                if (w.text == text && (!best || std::abs(w.y - nearY) < std::abs(best->y - nearY)))
                    best = &w;
            }
            return best;
        };
        const PlacedWord *variant = find(QStringLiteral("t+basmala=count"), 0);
        ASSERT_NE(variant, nullptr);
        const PlacedWord *value = find(QStringLiteral("3"), variant->y);
        ASSERT_NE(value, nullptr);
        EXPECT_NEAR(value->y, variant->y, 2);
        if (direction == Qt::RightToLeft)
            EXPECT_LT(value->x, variant->x);
        else
            EXPECT_GT(value->x, variant->x);
        // The command and the version read as written, whatever the direction.
        EXPECT_NE(find(QStringLiteral("1.10"), 0), nullptr);
        EXPECT_NE(find(QStringLiteral("velmora-query"), 0), nullptr);
    }
}

// Files may not grow beyond `bytes` while it lives: writes fail with
// EFBIG, as they fail with ENOSPC on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

// A report that cannot be written whole is an error naming the file and
// the reason, and leaves no file, partial or temporary, behind; an existing
// file of that name stays as it was.
TEST(ClaimReportFile, AFailedWriteIsAnErrorAndLeavesNothing)
{
    test::FixtureSource s = source();
    const ClaimAnswer answer = checkClaim(s, qafIsEven(), QStringLiteral("t"), 42, 100);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const ReportFormat format : {ReportFormat::Pdf, ReportFormat::Html}) {
        const QString name = dir.filePath(format == ReportFormat::Pdf ? QStringLiteral("r.pdf")
                                                                      : QStringLiteral("r.html"));
        SCOPED_TRACE(name.toStdString());
        QString message;
        {
            const FileSizeLimit limit(2048);
            try {
                saveClaimReport(answer, facts(), format, OutputPlacement::explicitName(name, false));
            } catch (const Error &error) {
                message = error.message();
            }
        }
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("larger than"))) << message.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // Beside a complete file of the same name, a failed write leaves it whole.
        const QString saved = saveClaimReport(answer, facts(), format, OutputPlacement::explicitName(name, false));
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();
        {
            const FileSizeLimit limit(2048);
            EXPECT_THROW(saveClaimReport(answer, facts(), format, OutputPlacement::explicitName(name, false)), Error);
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), whole);
        file.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(name).fileName()});
        QFile::remove(name);
    }
}

} // namespace
} // namespace velmora::claims
