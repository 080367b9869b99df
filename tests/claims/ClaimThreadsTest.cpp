// The claim tools under threads: the profile source asked from two threads
// at once, and the tools menu when the open corpus changes while a check
// runs.

#include "claims/ClaimWindow.h"
#include "claims/ComparisonWindow.h"
#include "claims/ProfileVariants.h"
#include "claims/ToolsMenu.h"
#include "claims/VariantTable.h"
#include "common/CorpusFixture.h"
#include "common/RecordingMessages.h"
#include "morphology/MorphologyTable.h"
#include "platform/services/ProgramFolder.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

namespace velmora::claims {
namespace {

bool waitFor(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// What a counted text says, in short: enough to tell two texts apart.
struct Figures
{
    std::size_t verses = 0;
    qint64 letters = 0;
    qint64 forms = 0;
    bool operator==(const Figures &) const = default;
};

Figures figuresOf(const CountedText &text)
{
    Figures f;
    f.verses = text.verseCount();
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        f.letters += text.verseLetters(v);
        f.forms += text.verses[v].forms.size();
    }
    return f;
}

class ClaimThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        test::writeSmallCorpus(m_dir.path()); // the bundled profile, Data/Dat
        setProgramFolder(m_dir.path());
        test::writeSmallCorpusFiles(folder("alpha"), {3});
        test::writeSmallCorpusFiles(folder("beta"), {4});
    }
    void TearDown() override { setProgramFolder(QString()); }
    QString folder(const char *name) const { return QDir(m_dir.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    velmora::test::RecordingMessages m_messages;
};

// Two threads ask one source for the same variants, with and without their
// words, in opposite orders: each gets what a source asked alone gives.
TEST_F(ClaimThreads, TwoThreadsAskingTheProfileSourceForCountsGetWhatOneGets)
{
    ProfileVariants shared;
    ProfileVariants alone;
    for (ProfileVariants *source : {&shared, &alone})
        source->addFolder(folder("alpha"));
    QStringList variants = alone.alternatives(QStringLiteral("alpha")).mid(0, 12);
    variants.prepend(QStringLiteral("alpha"));

    std::vector<Figures> expected;
    for (const QString &variant : variants)
        for (const bool withForms : {false, true})
            expected.push_back(figuresOf(*alone.text(variant, withForms)));
    ASSERT_NE(expected[0], expected[1]); // the words are there only when asked for

    const auto ask = [&](bool reversed, std::vector<Figures> &seen) {
        seen.assign(expected.size(), Figures{});
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::size_t at = reversed ? expected.size() - 1 - i : i;
            seen[at] = figuresOf(*shared.text(variants[static_cast<qsizetype>(at / 2)], at % 2 == 1));
        }
    };
    std::vector<Figures> first;
    std::vector<Figures> second;
    std::thread one(ask, false, std::ref(first));
    std::thread two(ask, true, std::ref(second));
    one.join();
    two.join();
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

// A word claim's table counts its variants over the cores from a source
// none has asked before (every variant's words made at once): each row is
// what a source asked one variant at a time gives.
TEST_F(ClaimThreads, AWordClaimsVariantsCountedAtOnceAreCountedAsOneByOne)
{
    ProfileVariants shared;
    ProfileVariants alone;
    for (ProfileVariants *source : {&shared, &alone})
        source->addFolder(folder("alpha"));
    const CountedTextPtr text = alone.text(QStringLiteral("alpha"), true);
    const auto withWords = std::find_if(text->verses.cbegin(), text->verses.cend(),
                                        [](const CountedVerse &v) { return !v.forms.isEmpty(); });
    ASSERT_NE(withWords, text->verses.cend());
    for (const WordMatch match : {WordMatch::Forms, WordMatch::Family}) {
        Claim claim;
        claim.quantity.kind = QuantityKind::Word;
        claim.quantity.word = withWords->forms[0];
        claim.quantity.match = match;
        const VariantTable table = tabulateVariants(shared, claim, QStringLiteral("alpha"));
        ASSERT_GT(table.rows.size(), 10U);
        EXPECT_GT(table.value, 0);
        for (const VariantRow &row : table.rows) {
            const CountedTextPtr one = alone.text(row.variant, true);
            EXPECT_EQ(row.value, QuantityEvaluator(*one, claim.quantity).evaluate(scopeVerses(*one, claim.scope)))
                << row.variant.toStdString();
        }
    }
}

// A profile's morphology table, of one stem a verse: the lemma كتاب in
// verses 1:1 and 1:2, and قلم in 1:3.
void writeMorphology(const QString &folder)
{
    std::vector<MorphologySegment> segments;
    for (int verse = 1; verse <= 3; ++verse) {
        MorphologySegment s;
        s.node = verse;
        s.sura = 1;
        s.verse = verse;
        s.word = 1;
        s.segment = 1;
        s.text = QString::fromUtf8(verse < 3 ? "كتاب" : "قلم");
        s.lemma = s.text;
        s.root = QString::fromUtf8(verse < 3 ? "كتب" : "قلم");
        s.pos = QStringLiteral("noun");
        s.number = GrammaticalNumber::Singular;
        segments.push_back(s);
    }
    writeTableFile(folder + QStringLiteral("/Morphology.cds"), morphologyTable(segments));
}

// Threads that ask for the morphology at once read each table once and
// get the same analysis; the claim's variants counted at once are those
// counted one by one.
TEST_F(ClaimThreads, MorphologyTablesAskedForAtOnceAreReadOnce)
{
    writeMorphology(folder("alpha"));
    writeMorphology(folder("beta"));
    ProfileVariants shared;
    shared.addFolder(folder("alpha"));
    shared.addFolder(folder("beta"));
    std::vector<CountedTextPtr> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back(
            [&, i] { seen[i] = shared.morphologyText(i % 2 ? QStringLiteral("beta") : QStringLiteral("alpha")); });
    for (std::thread &thread : threads)
        thread.join();
    for (std::size_t i = 2; i < seen.size(); ++i)
        EXPECT_EQ(seen[i]->morphology.get(), seen[i % 2]->morphology.get()) << i;
    EXPECT_NE(seen[0]->morphology.get(), seen[1]->morphology.get());

    Claim claim;
    claim.quantity.kind = QuantityKind::Word;
    claim.quantity.match = WordMatch::Lemma;
    claim.quantity.word = QString::fromUtf8("كتاب");
    const VariantTable table = tabulateVariants(shared, claim, QStringLiteral("alpha"));
    ASSERT_GT(table.rows.size(), 10U);
    EXPECT_EQ(table.value, 2);
    for (const VariantRow &row : table.rows) {
        const CountedTextPtr one = shared.morphologyText(row.variant);
        EXPECT_EQ(row.value, evaluateClaim(*one, claim.quantity, claim.scope)) << row.variant.toStdString();
    }
}

// The windows open at once and wait for the profiles; re-opening a corpus
// while a check runs cancels the check and lets the windows go on with the
// new profiles; closing the main window mid-run waits for every worker.
TEST_F(ClaimThreads, ReopeningACorpusMidRunGoesOnWithTheNewCorpus)
{
    auto main = std::make_unique<QWidget>();
    auto *bar = new QMenuBar(main.get());
    QString open = folder("alpha");
    addToolsMenu(bar, main.get(), {[&open] { return open; }, [](int, int) {}});
    QAction *claimItem = bar->findChild<QAction *>(QStringLiteral("ClaimMenuItem"));
    QAction *comparisonItem = bar->findChild<QAction *>(QStringLiteral("ComparisonMenuItem"));
    ASSERT_TRUE(claimItem && comparisonItem);

    claimItem->trigger();
    auto *claims = main->findChild<ClaimWindow *>();
    ASSERT_NE(claims, nullptr);
    EXPECT_TRUE(claims->isVisible());
    QWidget *loading = claims->findChild<QWidget *>(QStringLiteral("LoadingIndicator"));
    QPushButton *check = claims->findChild<QPushButton *>(QStringLiteral("CheckButton"));
    QComboBox *variant = claims->findChild<QComboBox *>(QStringLiteral("VariantBox"));
    ASSERT_TRUE(loading && check && variant);
    EXPECT_TRUE(loading->isVisible()); // opened before the profiles are read
    EXPECT_FALSE(check->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !loading->isVisible(); }))
        << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(variant->itemText(0), QStringLiteral("alpha"));
    EXPECT_EQ(variant->count(), 2); // and the bundled one

    check->click();
    EXPECT_TRUE(claims->checkRunning());
    open = folder("beta");
    comparisonItem->trigger(); // the corpus has changed: both windows wait again
    auto *comparison = main->findChild<ComparisonWindow *>();
    ASSERT_NE(comparison, nullptr);
    EXPECT_FALSE(claims->checkRunning());
    EXPECT_TRUE(loading->isVisible());
    EXPECT_TRUE(comparison->findChild<QWidget *>(QStringLiteral("LoadingIndicator"))->isVisible());
    ASSERT_TRUE(waitFor([&] { return !loading->isVisible(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(claims->answer().has_value()); // the cancelled check shows nothing
    EXPECT_EQ(variant->itemText(0), QStringLiteral("beta"));

    check->click();
    ASSERT_TRUE(waitFor([&] { return claims->answer().has_value(); }))
        << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(claims->answer()->variants.chosen, QStringLiteral("beta"));

    check->click();
    comparison->findChild<QPushButton *>(QStringLiteral("CompareButton"))->click();
    EXPECT_TRUE(claims->checkRunning());
    main.reset(); // quitting mid-run
    EXPECT_TRUE(m_messages.errors.isEmpty()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace velmora::claims
