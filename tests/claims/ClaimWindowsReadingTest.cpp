// How the claim checker and the comparison read: in the interface's
// language and direction, with Arabic values kept right to left, a stale
// answer greyed, every variant explained where it is shown, and the
// comparison's totals, colours and verse panes named.

#include "ClaimFixture.h"

#include "browser/Language.h"
#include "claims/ClaimWindow.h"
#include "claims/ComparisonWindow.h"
#include "claims/DifferenceModel.h"
#include "claims/VariantTooltips.h"
#include "common/RecordingMessages.h"
#include "counting/SwitchDescriptions.h"
#include "platform/services/Error.h"
#include "platform/services/ProgramFolder.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>

namespace velmora::claims {
namespace {

using test::verse;

// Builds the four texts the windows look up by variant string. All of them share the verses 1:1,
// 1:2 and 2:1, and each of the other three departs from t in exactly one verse, so every total
// asserted below can be worked out by hand.
test::FixtureSource source()
{
    test::FixtureSource s;
    s.add(test::fixtureText(QStringLiteral("t"), {verse(1, 1, "ق قال"), verse(1, 2, "الحمد لله"), verse(2, 1, "ن")}));
    // The added word قل raises the count of ق from 2 to 3, which is what makes a claim of
    // divisibility by 2 hold under t and break here.
    s.add(test::fixtureText(QStringLiteral("t+basmala=count"),
                            {verse(1, 1, "ق قال قل"), verse(1, 2, "الحمد لله"), verse(2, 1, "ن")}));
    // The extra رب in 1:2 adds two letters, so t against m gives a net difference of -2.
    s.add(
        test::fixtureText(QStringLiteral("m"), {verse(1, 1, "ق قال"), verse(1, 2, "الحمد لله رب"), verse(2, 1, "ن")}));
    // Beside t: one ا fewer and one ن more in 1:1, so the net difference is
    // 0 and the sum of absolute differences 2.
    s.add(test::fixtureText(QStringLiteral("n"), {verse(1, 1, "ق قلن"), verse(1, 2, "الحمد لله"), verse(2, 1, "ن")}));
    return s;
}

// Finds a widget by type and object name, so the names used in these tests must match those set in
// the windows. It reports with EXPECT_NE because the ASSERT macros cannot be used in a function
// that returns a value.
template <class T> T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A single character from U+0600 to U+06FF is enough. The marks U+2066 and U+2069 that wrap
// left-to-right runs lie outside the range, so they do not make a text count as Arabic.
bool hasArabic(const QString &text)
{
    return text.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]")));
}

class ClaimWindowsReading : public ::testing::Test
{
protected:
    // Gives each test its own program folder with an empty Data/Out. This runs before the test
    // body, so the folder is in place by the time any window is built.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data/Out")));
        setProgramFolder(m_dir.path());
    }
    // The language and the program folder outlive a single test, so both are put back here.
    // GoogleTest runs this before the fixture's members are destroyed, so the folder setting is
    // dropped before m_dir deletes the directory.
    void TearDown() override
    {
        applyLanguage(Language::Arabic);
        setProgramFolder(QString());
    }

    // A claim that holds under t (2 ق in the whole text, divisible by 2)
    // and breaks under t+basmala=count.
    void describeClaim(ClaimWindow &window)
    {
        // Only the scope, the number and the seed are set. The quantity, letters, property and
        // variant keep what the window already holds, so a test that has changed those must
        // restore them itself.
        child<QComboBox>(window, "ScopeBox")->setCurrentIndex(0);
        child<QSpinBox>(window, "NumberBox")->setValue(2);
        child<QLineEdit>(window, "SeedEdit")->setText(QStringLiteral("77"));
    }

    QTemporaryDir m_dir;
    // The tests print its errors when an expected answer or comparison is missing, and one test
    // reads its files list to see that refused exports left nothing there.
    velmora::test::RecordingMessages m_messages;
    // GoogleTest creates a new fixture object for each test, so each test starts with its own copy
    // of the texts, shared by the windows it opens.
    std::shared_ptr<test::FixtureSource> m_source = std::make_shared<test::FixtureSource>(source());
};

// Pairs an interface language with the layout direction the windows must then take.
struct LanguageCase
{
    Language language;
    Qt::LayoutDirection direction;
};

// Adds the parameter to the existing fixture through WithParamInterface, so the setup, the texts
// and describeClaim are reused for each language.
class ClaimWindowsLanguage : public ClaimWindowsReading, public ::testing::WithParamInterface<LanguageCase>
{ };

TEST_P(ClaimWindowsLanguage, TheWindowsReadInTheLanguageAndItsDirection)
{
    ASSERT_TRUE(applyLanguage(GetParam().language));
    const bool arabic = GetParam().language == Language::Arabic;
    // The windows open from the main window, which lays itself out for the language.
    QWidget main;
    main.setLayoutDirection(interfaceDirection());

    // The window lives on the stack with main as its parent, so main has to be declared first. The
    // child is then destroyed first and removes itself from main, which would otherwise delete a
    // stack object.
    ClaimWindow claims(m_source, {QStringLiteral("t"), QStringLiteral("m")}, &main);
    EXPECT_EQ(claims.layoutDirection(), GetParam().direction);
    // The Arabic values keep their direction; the variant string reads left to right.
    for (const char *box : {"LettersEdit", "WordEdit", "ScopeEdit"})
        EXPECT_EQ(child<QLineEdit>(claims, box)->layoutDirection(), Qt::RightToLeft) << box;
    EXPECT_EQ(child<QComboBox>(claims, "VariantBox")->layoutDirection(), Qt::LeftToRight);
    describeClaim(claims);
    claims.checkClick(true);
    // The labels below are filled from an answer, so the test stops here without one and prints
    // the recorded errors.
    ASSERT_TRUE(claims.answer().has_value()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    for (const char *label : {"ValueLabel", "SentenceLabel", "ChanceLabel"}) {
        const QString text = child<QLabel>(claims, label)->text();
        // Checked separately because an empty label contains no Arabic and would pass the next
        // line in English and French.
        EXPECT_FALSE(text.isEmpty()) << label;
        // The comparison works both ways: the Arabic interface needs at least one Arabic
        // character, while English and French allow none, not even the claim's own letter ق.
        EXPECT_EQ(hasArabic(text), arabic) << label << ": " << text.toStdString();
    }
    // This window was given only t and m, yet its sentence must name the basmala=count switch,
    // under which ق occurs 3 times and the claim breaks. The switch string stays in Latin letters
    // in every language.
    EXPECT_TRUE(child<QLabel>(claims, "SentenceLabel")->text().contains(QStringLiteral("basmala=count")));

    ComparisonWindow comparison(m_source, {QStringLiteral("t"), QStringLiteral("m")}, {}, &main);
    EXPECT_EQ(comparison.layoutDirection(), GetParam().direction);
    // The verses read right to left whatever the interface.
    EXPECT_EQ(child<QTextBrowser>(comparison, "TextA")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(child<QTextBrowser>(comparison, "TextB")->layoutDirection(), Qt::RightToLeft);
    comparison.compareClick(true);
    ASSERT_TRUE(comparison.comparison().has_value()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    for (const char *label : {"SummaryLabel", "LabelA", "LabelB", "PaneLabelA", "PaneLabelB"}) {
        const QString text = child<QLabel>(comparison, label)->text();
        EXPECT_FALSE(text.isEmpty()) << label;
        EXPECT_EQ(hasArabic(text), arabic) << label << ": " << text.toStdString();
    }
    const auto *map = child<QTableView>(comparison, "DifferenceMap");
    // The last column holds the total. Its caption is the one to test for language, since the
    // other columns stand for Arabic letters whatever the interface.
    const QString total = map->model()->headerData(map->model()->columnCount() - 1, Qt::Horizontal).toString();
    EXPECT_EQ(hasArabic(total), arabic) << total.toStdString();
}

// The generator names each case by its language code, so a failure shows its language in the test
// name. GoogleTest requires these names to be unique.
INSTANTIATE_TEST_SUITE_P(Languages, ClaimWindowsLanguage,
                         ::testing::Values(LanguageCase{Language::Arabic, Qt::RightToLeft},
                                           LanguageCase{Language::English, Qt::LeftToRight},
                                           LanguageCase{Language::French, Qt::LeftToRight}),
                         [](const auto &test) { return languageCode(test.param.language).toStdString(); });

// Each round checks a claim, changes one box and expects the answer to become stale at once,
// without any further call to the window.
TEST_F(ClaimWindowsReading, AnEditedFormGreysTheAnswerUntilCheckedAgain)
{
    ClaimWindow window(m_source, {QStringLiteral("t"), QStringLiteral("m")});
    describeClaim(window);
    auto *save = child<QPushButton>(window, "ExportButton");
    auto *value = child<QLabel>(window, "ValueLabel");
    EXPECT_FALSE(save->isEnabled()); // nothing checked yet

    // Each box of the form, edited once the claim is checked.
    const std::pair<const char *, std::function<void()>> edits[] = {
        {"quantity", [&] { child<QComboBox>(window, "QuantityBox")->setCurrentIndex(2); }},
        {"letters", [&] { child<QLineEdit>(window, "LettersEdit")->setText(QStringLiteral("ن")); }},
        {"word", [&] { child<QLineEdit>(window, "WordEdit")->setText(QStringLiteral("قال")); }},
        {"fold", [&] { child<QCheckBox>(window, "FoldBox")->toggle(); }},
        {"scope", [&] { child<QComboBox>(window, "ScopeBox")->setCurrentIndex(1); }},
        {"scope text", [&] { child<QLineEdit>(window, "ScopeEdit")->setText(QStringLiteral("1")); }},
        {"property", [&] { child<QComboBox>(window, "PropertyBox")->setCurrentIndex(1); }},
        {"number", [&] { child<QSpinBox>(window, "NumberBox")->setValue(3); }},
        {"variant", [&] { child<QComboBox>(window, "VariantBox")->setCurrentText(QStringLiteral("m")); }},
        {"seed", [&] { child<QLineEdit>(window, "SeedEdit")->setText(QStringLiteral("78")); }},
    };
    // The rounds share one window, so the boxes a round depends on are reset first. Without that
    // the ن left by the letters round would stay in force, and setting a box to the value it
    // already holds would be no edit. The word, the fold box and the scope text are not reset, but
    // each is edited in only one round, so its edit is still a real change.
    for (const auto &[box, edit] : edits) {
        describeClaim(window);
        child<QComboBox>(window, "QuantityBox")->setCurrentIndex(0);
        child<QLineEdit>(window, "LettersEdit")->setText(QStringLiteral("ق"));
        child<QComboBox>(window, "PropertyBox")->setCurrentIndex(0);
        child<QComboBox>(window, "VariantBox")->setCurrentText(QStringLiteral("t"));
        window.checkClick(true);
        // The answer must be current before the edit, or the checks for staleness after it would
        // prove nothing.
        ASSERT_TRUE(window.answerIsCurrent()) << box << m_messages.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(save->isEnabled()) << box;
        EXPECT_TRUE(value->isEnabled()) << box;

        edit();
        EXPECT_FALSE(window.answerIsCurrent()) << box;
        EXPECT_FALSE(save->isEnabled()) << box;
        EXPECT_FALSE(value->isEnabled()) << box;
        EXPECT_FALSE(child<QTableWidget>(window, "VariantTable")->isEnabled()) << box;
        // Called directly, past the disabled button, to show that the export itself refuses a
        // stale answer.
        EXPECT_THROW(window.exportClick(), Error) << box;
    }
    // None of the ten refused exports may have left a file behind.
    EXPECT_TRUE(m_messages.files.isEmpty());
}

TEST_F(ClaimWindowsReading, TheVariantBoxAndTheVariantTableExplainEverySwitch)
{
    ClaimWindow window(m_source, {QStringLiteral("t"), QStringLiteral("t+basmala=count")});
    auto *variant = child<QComboBox>(window, "VariantBox");
    // Every switch in force, each with its sentence.
    const QString tip = variant->toolTip();
    // The plain string t names no switch, so the tooltip has to spell out all of them, each
    // described at its value 0.
    for (int s = 0; s < counting::kSwitchCount; ++s) {
        EXPECT_TRUE(tip.contains(counting::switchName(s) + QLatin1Char('='))) << s << tip.toStdString();
        EXPECT_TRUE(tip.contains(counting::switchValueDescription(s, 0))) << s << tip.toStdString();
    }
    variant->setCurrentText(QStringLiteral("t+basmala=count"));
    // Switch 6 at value 1 is the pair that describes basmala=count. The switch string is wrapped
    // as a left-to-right run, so the expected text must be wrapped in the same way.
    EXPECT_TRUE(variant->toolTip().contains(counting::leftToRightRun(QStringLiteral("basmala=count"))
                                            + QStringLiteral(": ") + counting::switchValueDescription(6, 1)))
        << variant->toolTip().toStdString();
    // A string that cannot be read says why.
    variant->setCurrentText(QStringLiteral("t+basmala=often"));
    EXPECT_TRUE(variant->toolTip().contains(QStringLiteral("often"))) << variant->toolTip().toStdString();

    // Replaces the unreadable string left in the box, since the check below needs a variant that
    // can be read.
    variant->setCurrentText(QStringLiteral("t"));
    describeClaim(window);
    window.checkClick(true);
    ASSERT_TRUE(window.answer().has_value()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    const QTableWidget *table = child<QTableWidget>(window, "VariantTable");
    // An ASSERT, because the lines below dereference items in rows 0 and 1, and QTableWidget
    // returns null for a cell without an item.
    ASSERT_EQ(table->rowCount(), 4);
    ASSERT_EQ(table->item(1, 0)->text(), QStringLiteral("t+basmala=count"));
    // The three cells must equal this one sentence exactly: a row for another variant explains
    // only the switch that differs, while row 0 explains them all.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(table->item(1, column)->toolTip(),
                  counting::leftToRightRun(QStringLiteral("basmala=count")) + QStringLiteral(": ")
                      + counting::switchValueDescription(6, 1));
    // The chosen variant's row names every switch it counts by.
    EXPECT_TRUE(table->item(0, 0)->toolTip().contains(counting::switchValueDescription(0, 0)));
}

TEST_F(ClaimWindowsReading, TheComparisonNamesBothTotalsAndLabelsItsVersePanes)
{
    ComparisonWindow window(m_source, {QStringLiteral("t"), QStringLiteral("n")}, {});
    window.compareClick(true);
    ASSERT_TRUE(window.comparison().has_value()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    // The net total of 0 alone would make the two texts look alike, which is why the summary must
    // also give the absolute total.
    EXPECT_EQ(window.comparison()->totalDifference(), 0);
    EXPECT_EQ(window.comparison()->totalAbsoluteDifference(), 2);
    const QString summary = child<QLabel>(window, "SummaryLabel")->text();
    // The surrounding spaces keep a digit inside a longer number or a verse reference from
    // matching.
    EXPECT_TRUE(summary.contains(QStringLiteral(" 0 "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral(" 2 "))) << summary.toStdString();
    // The variant boxes explain their variants as the claim checker's does.
    EXPECT_EQ(child<QComboBox>(window, "VariantA")->toolTip(), variantTooltip(*m_source, QStringLiteral("t")));
    EXPECT_TRUE(child<QComboBox>(window, "VariantB")->toolTip().contains(counting::switchValueDescription(0, 0)));
    // Before a verse is chosen, each pane names its variant alone.
    EXPECT_TRUE(window.paneLabel(true).endsWith(counting::leftToRightRun(QStringLiteral("t"))))
        << window.paneLabel(true).toStdString();
    EXPECT_TRUE(window.paneLabel(false).endsWith(counting::leftToRightRun(QStringLiteral("n"))))
        << window.paneLabel(false).toStdString();

    // Row 0 is 1:1, the only verse in which t and n differ.
    window.showVerseRow(0);
    for (const bool sideA : {true, false}) {
        EXPECT_TRUE(window.paneLabel(sideA).contains(sideA ? QStringLiteral("t") : QStringLiteral("n")));
        EXPECT_TRUE(window.paneLabel(sideA).contains(QStringLiteral("1:1"))) << window.paneLabel(sideA).toStdString();
        // قال against قلن: the differing word is marked on both sides.
        EXPECT_TRUE(window.sideHtml(sideA).contains(QStringLiteral("#ffd54f"))) << sideA;
    }

    // A negative net difference keeps its minus in front inside the sentence.
    ComparisonWindow other(m_source, {QStringLiteral("t"), QStringLiteral("m")}, {});
    // Here B has the two extra letters of رب, so A minus B is -2.
    other.compareClick(true);
    ASSERT_TRUE(other.comparison().has_value());
    EXPECT_TRUE(child<QLabel>(other, "SummaryLabel")->text().contains(counting::leftToRightRun(QStringLiteral("-2"))));
    // U+2066 and U+2069 isolate the number as a left-to-right run, so the minus stays before the
    // digits in a right-to-left sentence. A positive number has no sign to misplace and gets no
    // marks.
    EXPECT_EQ(signedNumber(-24), QStringLiteral("\u2066-24\u2069"));
    EXPECT_EQ(signedNumber(24), QStringLiteral("24"));

    // The total column's header has room for its whole caption.
    window.show();
    // The header is measured only after show, once the window has been laid out for display.
    auto *map = child<QTableView>(window, "DifferenceMap");
    QHeaderView *header = map->horizontalHeader();
    const int last = map->model()->columnCount() - 1;
    const QString caption = map->model()->headerData(last, Qt::Horizontal).toString();
    EXPECT_GE(header->sectionSize(last), header->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
}

// A delegate that tells the style option it would draw with.
class OptionProbe : public NumberDelegate
{
public:
    using NumberDelegate::NumberDelegate;
    // initStyleOption is protected in Qt's delegates, so a derived class is needed to call it and
    // hand back the result.
    QStyleOptionViewItem option(const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        // A new style option is left to right by default, so the probe starts from the opposite
        // direction. Only the delegate can then have made it left to right.
        option.direction = Qt::RightToLeft;
        initStyleOption(&option, index);
        return option;
    }
};

// Row 0 of the model is sura 1 and row 1 is sura 2. A cell holds A's count minus B's: 10 - 0 for ا
// in sura 1, 2 - 1 for ن in sura 2.
TEST(DifferenceModelScale, PerLetterByDefaultOrSharedAndNumbersLeftToRight)
{
    std::vector<SourceVerse> a;
    std::vector<SourceVerse> b;
    // Sura 1: ا differs by 10; sura 2: ن by 1.
    a.push_back(verse(1, 1, "اااااااااا"));
    b.push_back(verse(1, 1, "ق"));
    a.push_back(verse(2, 1, "نن"));
    b.push_back(verse(2, 1, "ن"));
    DifferenceModel model;
    // Attached before the comparison is set, so that the model's change signals are checked as
    // well. It is declared after the model and therefore destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setComparison(
        compareTexts(test::fixtureText(QStringLiteral("a"), a), test::fixtureText(QStringLiteral("b"), b)));
    const TextComparison &c = model.comparison();
    // A letter's place in the list is also its column. It is looked up because the order depends
    // on the comparison, and indexOf gives -1 for an absent letter, so each result is checked
    // before use.
    const int alef = static_cast<int>(c.letters.indexOf(QStringLiteral("ا")));
    const int noon = static_cast<int>(c.letters.indexOf(QStringLiteral("ن")));
    ASSERT_GE(alef, 0);
    ASSERT_GE(noon, 0);
    const auto colour = [&](int row, int column) {
        return model.data(model.index(row, column), Qt::BackgroundRole).value<QColor>();
    };

    EXPECT_EQ(model.colourScale(), ColourScale::PerLetter);
    // The 10 is the largest difference in its column and takes the full red.
    EXPECT_EQ(colour(0, alef), QColor(255, 0, 0));
    // A number on the strongest colour is white; on a faint one, black.
    EXPECT_EQ(model.data(model.index(0, alef), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(textColourOn(divergingColour(1, 10)), QColor(Qt::black));
    EXPECT_EQ(colour(1, noon), QColor(255, 0, 0)); // its own column's largest
    EXPECT_EQ(model.colourExtreme(noon), 1);

    // The shared scale measures each column against the largest difference in the whole map. The 1
    // of ن was full red against its own extreme of 1 and is now coloured as 1 out of 10, while ا
    // already had the extreme of 10 and keeps its colour.
    model.setColourScale(ColourScale::Shared);
    EXPECT_EQ(model.colourExtreme(noon), 10);
    EXPECT_EQ(colour(0, alef), QColor(255, 0, 0));
    EXPECT_EQ(colour(1, noon), divergingColour(1, 10));
    // Shows that the faint colour really differs from full red; the line above would also pass if
    // divergingColour ignored its extreme.
    EXPECT_NE(colour(1, noon), QColor(255, 0, 0));

    // ق: B counts one more, so the cell is negative; drawn left to right.
    const int qaf = static_cast<int>(c.letters.indexOf(QStringLiteral("ق")));
    ASSERT_GE(qaf, 0);
    EXPECT_EQ(model.data(model.index(0, qaf), Qt::DisplayRole).toString(), QStringLiteral("-1"));
    OptionProbe probe;
    EXPECT_EQ(probe.option(model.index(0, qaf)).direction, Qt::LeftToRight);
}

TEST_F(ClaimWindowsReading, TheColourScaleBoxRecoloursTheMap)
{
    ComparisonWindow window(m_source, {QStringLiteral("t"), QStringLiteral("m")}, {});
    window.compareClick(true);
    auto *map = child<QTableView>(window, "DifferenceMap");
    // The cast gives null if the view shows another kind of model, such as a proxy, so it is
    // checked before use.
    auto *model = qobject_cast<DifferenceModel *>(map->model());
    ASSERT_NE(model, nullptr);
    auto *scale = child<QComboBox>(window, "ColourScaleBox");
    ASSERT_EQ(scale->count(), 2);
    EXPECT_EQ(model->colourScale(), ColourScale::PerLetter);
    // The box's order matters: index 0 is the scale per letter and index 1 the shared one. Going
    // back to 0 afterwards shows that the choice works in both directions.
    scale->setCurrentIndex(1);
    EXPECT_EQ(model->colourScale(), ColourScale::Shared);
    scale->setCurrentIndex(0);
    EXPECT_EQ(model->colourScale(), ColourScale::PerLetter);
}

} // namespace
} // namespace velmora::claims
