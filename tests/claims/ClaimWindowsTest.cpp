// The claim checker and comparison windows, driven through their controls
// on small fixture texts.

#include "ClaimFixture.h"

#include "browser/Language.h"
#include "claims/ClaimWindow.h"
#include "claims/ComparisonWindow.h"
#include "claims/DifferenceModel.h"
#include "claims/FindTab.h"
#include "claims/RemainderChart.h"
#include "common/RecordingMessages.h"
#include "platform/services/ProgramFolder.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace velmora::claims {
namespace {

using test::verse;

// Three variants over the same three verses. The basmala variant adds قل to 1:1, which moves the
// claimed count from 2 to 3; m adds رب to 1:2, two letters, which gives the total difference of -2
// between t and m. The expected figures of the window tests rest on these words, so a change here
// moves them.
test::FixtureSource source()
{
    test::FixtureSource s;
    s.add(test::fixtureText(QStringLiteral("t"), {verse(1, 1, "ق قال"), verse(1, 2, "الحمد لله"), verse(2, 1, "ن")}));
    s.add(test::fixtureText(QStringLiteral("t+basmala=count"),
                            {verse(1, 1, "ق قال قل"), verse(1, 2, "الحمد لله"), verse(2, 1, "ن")}));
    s.add(
        test::fixtureText(QStringLiteral("m"), {verse(1, 1, "ق قال"), verse(1, 2, "الحمد لله رب"), verse(2, 1, "ن")}));
    return s;
}

// The fixture's texts, with one call of text() held on the worker until the
// test opens the gate: work caught in the middle of its run.
class GatedSource : public VariantSource
{
public:
    // heldCall counts from 1. The fixture is taken by value, so a gated source built from
    // *m_source leaves the shared one untouched.
    GatedSource(test::FixtureSource inner, int heldCall)
        : m_inner(std::move(inner))
        , m_heldCall(heldCall)
    { }

    // Calls are numbered as they arrive, and the one whose number equals m_heldCall waits. With
    // heldCall 2 the first call passes, the second waits, and the third and later ones pass, since
    // the counter never comes back to 2.
    CountedTextPtr text(const QString &variant, bool withForms) override
    {
        if (++m_calls == m_heldCall) {
            // Set before the wait begins, so a test that sees it true knows the worker is in the
            // middle of its run and can act on that.
            held = true;
            // There is no time limit here: the loop ends when open() is called and not before.
            while (!m_open)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return m_inner.text(variant, withForms);
    }
    // This and the two functions below pass straight through; they neither wait nor add to the
    // call count.
    QStringList alternatives(const QString &chosen) override { return m_inner.alternatives(chosen); }
    QList<VariantChange> changes(const QString &chosen, const QString &other) override
    {
        return m_inner.changes(chosen, other);
    }
    QStringList provenance(const QString &variant) override { return m_inner.provenance(variant); }

    // The gate opens for good. A second run over the same source is therefore not held.
    void open() { m_open = true; }
    std::atomic<bool> held{false}; // a worker waits at the gate

private:
    test::FixtureSource m_inner;
    int m_heldCall;
    // Atomic, like the two flags, because the worker and the test's own threads touch them at the
    // same time without a lock.
    std::atomic<int> m_calls{0};
    std::atomic<bool> m_open{false};
};

// Waits by running this thread's event loop in short slices, not by blocking, so that timers,
// queued calls and dialogs go on working while another thread computes. Gives up after ten
// seconds.
bool waitFor(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition that came true during the last slice still
    // counts when the deadline has passed.
    return done();
}

// Finds a control by type and object name at any depth below the window. A missing one is recorded
// as a failure and null is returned, so renaming a control in a window means renaming it in these
// tests too.
template <class T> T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    // EXPECT and not ASSERT: the fatal form returns without a value, which a function with a
    // result cannot do.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Gives each test a temporary program folder, a recorder for the messages the windows would show,
// and its own copy of the small source. GoogleTest builds a new fixture object per test, so
// nothing recorded in one is seen by the next.
class ClaimWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The save dialog is expected to offer a name in this folder, so it is made before any
        // window opens.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data/Out")));
        setProgramFolder(m_dir.path());
    }
    // Runs before m_dir is destroyed and its folder deleted, so the program folder does not go on
    // naming the temporary path after the test.
    void TearDown() override { setProgramFolder(QString()); }

    QTemporaryDir m_dir;
    // Tests print its errors when an answer is missing, which shows why the window refused; its
    // files list holds the messages about written files.
    velmora::test::RecordingMessages m_messages;
    // Shared because the windows hold a share of their source while they and their work need it.
    std::shared_ptr<test::FixtureSource> m_source = std::make_shared<test::FixtureSource>(source());
};

TEST_F(ClaimWindows, ChecksTheClaimAndSavesTheReportWhereTheDialogSays)
{
    ClaimWindow window(m_source, {QStringLiteral("t"), QStringLiteral("m")});
    child<QComboBox>(window, "ScopeBox")->setCurrentIndex(0); // the whole text
    child<QSpinBox>(window, "NumberBox")->setValue(2);
    child<QLineEdit>(window, "SeedEdit")->setText(QStringLiteral("77"));
    // With true the check is finished when the call returns, so the answer can be read on the next
    // line without running the event loop. The click on the button itself, tested further down,
    // does not work like this.
    window.checkClick(true);
    ASSERT_TRUE(window.answer().has_value()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window.answer()->variants.value, 2);
    EXPECT_TRUE(window.answer()->variants.holds);
    // The seed typed into the box comes back with the answer, so the same estimate can be asked
    // for again.
    EXPECT_EQ(window.answer()->chance.seed, 77u);
    const QTableWidget *table = child<QTableWidget>(window, "VariantTable");
    // The window was given the names t and m, yet there are three rows: the basmala variant comes
    // from the source.
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("t"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("t+basmala=count")); // it breaks the claim: first
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("3"));
    EXPECT_TRUE(child<QLabel>(window, "SentenceLabel")->text().contains(QStringLiteral("basmala=count")));
    EXPECT_EQ(child<RemainderChart>(window, "RemainderChart")->bars().size(), 2u);

    // The dialog offers the export folder's dated name as a PDF; the name
    // typed there is the file written, and the message names it.
    const QString chosen = m_dir.path() + QStringLiteral("/mine.pdf");
    QString offered;
    // Queued before exportClick(), which blocks in the dialog's own event loop. The timer fires
    // inside that loop, when the dialog is the active modal widget. The captured locals outlive
    // it, because exportClick() returns after the dialog has closed.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("ReportSaveDialog"));
        // value(0) gives an empty string if nothing is selected, where at(0) would stop the
        // program; the checks after the export then report it.
        offered = dialog->selectedFiles().value(0);
        dialog->selectFile(chosen);
        // The cast only gets round the access rule. The function is virtual, so QFileDialog's own
        // version still runs.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept is protected
    });
    EXPECT_EQ(window.exportClick(), chosen);
    // The folder and the ending are checked but not the date between them, so the test does not
    // depend on the day it runs.
    EXPECT_TRUE(offered.startsWith(QDir(m_dir.path()).absoluteFilePath(QStringLiteral("Data/Out/"))))
        << offered.toStdString();
    EXPECT_TRUE(offered.endsWith(QStringLiteral("_claim.pdf"))) << offered.toStdString();
    QFile pdf(chosen);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these bytes, so this shows a real document and not just a file with
    // that extension.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    ASSERT_EQ(m_messages.files.size(), 1);

    // Cancelled, nothing is written.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // Closing the dialog counts as cancelling: an empty name comes back and the number of file
    // messages stays at 1.
    EXPECT_EQ(window.exportClick(), QString());
    EXPECT_EQ(m_messages.files.size(), 1);
    // The first report went to mine.pdf outside this folder. Hidden files are listed too, so a
    // half-written or temporary file left here would also be found.
    EXPECT_EQ(QDir(m_dir.path() + QStringLiteral("/Data/Out")).entryList(QDir::Files | QDir::Hidden), QStringList());

    // The HTML by its extension; a name of neither kind is refused.
    const QString html = window.saveReport(m_dir.path() + QStringLiteral("/mine.html"));
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray arabic = page.readAll();
    EXPECT_TRUE(arabic.startsWith("<html"));
    EXPECT_TRUE(arabic.contains("<body dir=\"rtl\">"));
    EXPECT_THROW(window.saveReport(m_dir.path() + QStringLiteral("/mine.txt")), Error);

    // In English the report runs left to right, as the interface does.
    ASSERT_TRUE(applyLanguage(Language::English));
    // The report is written inside this expression, while English is still the language. The
    // direction is fixed at that moment, so the file can be read after switching back.
    QFile english(window.saveReport(m_dir.path() + QStringLiteral("/mine-en.html")));
    // Put back before the ASSERT that follows: a fatal failure leaves the test at once, and the
    // tests after it would otherwise run in English.
    applyLanguage(Language::Arabic);
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    EXPECT_TRUE(english.readAll().contains("<body dir=\"ltr\">"));
}

// The buttons as a person presses them: the work runs away from the window,
// and its answer is shown once it is done.
TEST_F(ClaimWindows, TheButtonsShowTheAnswerOnceTheWorkIsDone)
{
    ClaimWindow claims(m_source, {QStringLiteral("t"), QStringLiteral("m")});
    child<QComboBox>(claims, "ScopeBox")->setCurrentIndex(0);
    child<QSpinBox>(claims, "NumberBox")->setValue(2);
    // click() returns while the work is still under way, so the answer has to be awaited with the
    // event loop running.
    child<QPushButton>(claims, "CheckButton")->click();
    ASSERT_TRUE(waitFor([&] { return claims.answer().has_value(); }))
        << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(claims.answer()->variants.value, 2);
    EXPECT_TRUE(child<QLabel>(claims, "ValueLabel")->text().startsWith(QStringLiteral("2")));
    EXPECT_EQ(child<QTableWidget>(claims, "VariantTable")->rowCount(), 3);
    // Both buttons are usable again once the answer is shown, so a finished run leaves the window
    // ready for the next.
    EXPECT_TRUE(child<QPushButton>(claims, "CheckButton")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(claims, "ExportButton")->isEnabled());
    // The chance estimate reads in the interface language alone.
    const QString chance = child<QLabel>(claims, "ChanceLabel")->text();
    // The interface is in Arabic here, so a single Latin letter would mean a phrase left
    // untranslated.
    EXPECT_FALSE(chance.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << chance.toStdString();

    // The callback that shows a verse does nothing here, as no row is activated.
    ComparisonWindow comparison(m_source, {QStringLiteral("t"), QStringLiteral("m")}, [](int, int) {});
    child<QPushButton>(comparison, "CompareButton")->click();
    ASSERT_TRUE(waitFor([&] { return comparison.comparison().has_value(); }))
        << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    // The first text less the second: t lacks the two letters of رب that m has in 1:2. That is
    // also the one differing verse, hence one row below.
    EXPECT_EQ(comparison.comparison()->totalDifference(), -2);
    EXPECT_EQ(child<QTableWidget>(comparison, "VerseTable")->rowCount(), 1);
    EXPECT_TRUE(m_messages.errors.isEmpty());
}

TEST_F(ClaimWindows, AChanceThatCannotBeEstimatedIsSaidSoAndDrawsNoHistogram)
{
    ClaimWindow claims(m_source, {QStringLiteral("t"), QStringLiteral("m")});
    child<QComboBox>(claims, "ScopeBox")->setCurrentIndex(0);
    child<QSpinBox>(claims, "NumberBox")->setValue(2);
    // Every letter of the 28 over the whole text: the claim's own quantity is the only one.
    child<QLineEdit>(claims, "LettersEdit")->setText(test::letters28().join(QString()));
    child<QPushButton>(claims, "CheckButton")->click();
    ASSERT_TRUE(waitFor([&] { return claims.answer().has_value(); }))
        << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    // Refers into the window's present answer, so it is used only up to the second check, which
    // replaces that answer.
    const ChanceResult &chance = claims.answer()->chance;
    ASSERT_FALSE(chance.estimable);
    const QString said = child<QLabel>(claims, "ChanceLabel")->text();
    EXPECT_TRUE(said.contains(chance.why.reasonText)) << said.toStdString();
    // With no estimate the label gives the reason alone; a percentage beside it would read as a
    // result.
    EXPECT_FALSE(said.contains(QLatin1Char('%'))) << "no share: " << said.toStdString();
    const QString any = child<QLabel>(claims, "AnyVariantChanceLabel")->text();
    EXPECT_TRUE(any.contains(chance.anyVariant.why.reasonText)) << any.toStdString();
    RemainderChart *chart = claims.findChild<RemainderChart *>();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->bars().empty());

    // One letter has the 28 to be compared with: a share and its bars.
    child<QLineEdit>(claims, "LettersEdit")->setText(QString::fromUtf8("ق"));
    child<QPushButton>(claims, "CheckButton")->click();
    // The first answer is still there when this wait begins, so waiting for any answer could stop
    // too early. The first was not estimable, so asking for an estimable one waits for the new
    // run.
    ASSERT_TRUE(waitFor([&] { return claims.answer() && claims.answer()->chance.estimable; }));
    EXPECT_TRUE(child<QLabel>(claims, "ChanceLabel")->text().contains(QLatin1Char('%')));
    EXPECT_FALSE(chart->bars().empty());
}

// Closing the progress dialog by its title bar (a close event, as Escape
// gives too) cancels the work under way in either window; nothing is
// shown, and the window checks again once the worker has let go.
TEST_F(ClaimWindows, ClosingTheProgressDialogMidRunCancelsTheWork)
{
    // One row per window, as both are expected to treat cancelling alike. The names are plain text
    // so that SCOPED_TRACE can say which window failed.
    struct Case
    {
        const char *window;
        const char *button;
        int heldCall; // the claim reads its chosen variant, then the others
    };
    for (const Case &c : {Case{"ClaimWindow", "CheckButton", 2}, Case{"ComparisonWindow", "CompareButton", 2}}) {
        SCOPED_TRACE(c.window);
        // A new source for each case, since a gate that has been opened stays open and its call
        // count is used up.
        const auto source = std::make_shared<GatedSource>(*m_source, c.heldCall);
        const QStringList variants{QStringLiteral("t"), QStringLiteral("m")};
        std::unique_ptr<QDialog> window;
        // Hides which window is being tested. The raw pointer inside stays valid because the
        // unique_ptr owns the same object until the end of the case.
        std::function<bool()> answered;
        if (QLatin1String(c.window) == QLatin1String("ClaimWindow")) {
            auto *claims = new ClaimWindow(source, variants);
            child<QComboBox>(*claims, "ScopeBox")->setCurrentIndex(0);
            answered = [claims] { return claims->answer().has_value(); };
            window.reset(claims);
        } else {
            auto *comparison = new ComparisonWindow(source, variants, [](int, int) {});
            answered = [comparison] { return comparison->comparison().has_value(); };
            window.reset(comparison);
        }
        window->show();
        QPushButton *button = child<QPushButton>(*window, c.button);
        button->click();
        // Without this the dialog might be closed before the worker had begun or after it had
        // ended, and the cancelling would not be tested.
        ASSERT_TRUE(waitFor([&] { return source->held.load(); }));
        EXPECT_FALSE(button->isEnabled());
        // A QPointer turns null when its object is deleted, which is how the dialog's
        // disappearance is seen below.
        const QPointer<QProgressDialog> dialog = window->findChild<QProgressDialog *>(
            QStringLiteral("WorkProgressDialog"));
        ASSERT_TRUE(dialog);
        // A QProgressDialog may appear only after a delay, so it can exist for a while before it
        // is visible.
        ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }));
        dialog->close();
        // The button comes back as soon as the dialog closes, although the worker is still held at
        // the gate.
        EXPECT_TRUE(button->isEnabled());
        source->open();
        // The worker stops at its next look at the token and lets go of
        // its share of the source; the dialog has deleted itself.
        ASSERT_TRUE(waitFor([&] { return source.use_count() == 2; }));
        // Deferred deletions are not delivered by processEvents() when no event loop is running,
        // so they are sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dialog);
        // Gives a late result from the cancelled run its chance to arrive; the next check shows
        // that it was dropped.
        QCoreApplication::processEvents();
        EXPECT_FALSE(answered());
        // A cancelled run is no error, so no message may appear.
        EXPECT_TRUE(m_messages.errors.isEmpty()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();

        // The second run goes through, as the gate is open and the held call has passed.
        button->click();
        ASSERT_TRUE(waitFor(answered)) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    }
}

// A window deleted while its work runs cancels the work and waits for it:
// when the destructor returns, no worker reads the source any more.
TEST_F(ClaimWindows, DeletingTheWindowMidRunCancelsAndWaitsForItsWork)
{
    const auto source = std::make_shared<GatedSource>(*m_source, 2);
    auto *window = new ClaimWindow(source, {QStringLiteral("t"), QStringLiteral("m")});
    child<QPushButton>(*window, "CheckButton")->click();
    ASSERT_TRUE(waitFor([&] { return source->held.load(); }));
    EXPECT_EQ(source.use_count(), 3); // the test, the window, the work
    // The delete below blocks this thread until the worker is done, so another thread must open
    // the gate. The short sleep lets the destructor begin while the worker is still held.
    std::thread opener([&source] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        source->open();
    });
    delete window;
    // Only the test's share is left. A destructor that did not wait would leave the worker's share
    // and a count of 2.
    EXPECT_EQ(source.use_count(), 1);
    // Joined before the test ends: a std::thread destroyed while joinable terminates the program,
    // and this one uses the local source by reference.
    opener.join();
    // Anything still queued for the deleted window is delivered now, while the test can notice it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_messages.errors.isEmpty()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ClaimWindows, FaultyBoxesAreNamed)
{
    ClaimWindow window(m_source, {QStringLiteral("t")});
    // Suras run from 1 to 114, so both 0 and 300 are out of range.
    child<QLineEdit>(window, "ScopeEdit")->setText(QStringLiteral("0,300"));
    EXPECT_THROW(window.readClaim(), Error);
    // The scope is mended before the letters are spoiled, so each refusal comes from one faulty
    // box.
    child<QLineEdit>(window, "ScopeEdit")->setText(QStringLiteral("1"));
    child<QLineEdit>(window, "LettersEdit")->setText(QStringLiteral("1"));
    EXPECT_THROW(window.readClaim(), Error);
    child<QLineEdit>(window, "LettersEdit")->setText(QString::fromUtf8("ق"));
    EXPECT_NO_THROW(window.readClaim());
    child<QComboBox>(window, "VariantBox")->setCurrentText(QStringLiteral("nothing"));
    // readClaim() throws, but the click turns a failure into one recorded message and leaves the
    // answer unset.
    window.checkClick(true);
    EXPECT_EQ(m_messages.errors.size(), 1);
    EXPECT_FALSE(window.answer().has_value());
}

TEST_F(ClaimWindows, ComparisonMarksTheDifferingWordsAndShowsTheVerse)
{
    std::vector<std::pair<int, int>> shown;
    // The callback gathers the verses the window asks to have shown, to be compared at the end.
    ComparisonWindow window(m_source, {QStringLiteral("t"), QStringLiteral("m")},
                            [&shown](int sura, int aya) { shown.emplace_back(sura, aya); });
    window.compareClick(true);
    ASSERT_TRUE(window.comparison().has_value()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window.comparison()->totalDifference(), -2);
    QTableWidget *verses = child<QTableWidget>(window, "VerseTable");
    ASSERT_EQ(verses->rowCount(), 1);
    EXPECT_EQ(verses->item(0, 1)->text(), QStringLiteral("2"));
    window.showVerseRow(0);
    // false is the side of the second text, m, which has the extra رب and marks it. t has no word
    // that m lacks, so its side carries no highlight colour.
    EXPECT_TRUE(window.sideHtml(false).contains(QString::fromUtf8("رب")));
    EXPECT_TRUE(window.sideHtml(false).contains(QStringLiteral("#ffd54f")));
    EXPECT_FALSE(window.sideHtml(true).contains(QStringLiteral("#ffd54f")));
    // Emitting the signal stands for a double click without working out mouse positions. Row 0 is
    // verse 1:2, so the callback receives (1, 2).
    emit verses->cellDoubleClicked(0, 0);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST(DifferenceModel, DivergingScaleAndTotals)
{
    // White at zero, full red at the limit and full blue at its negative; -20 with a limit of 10
    // is held at the end of the scale.
    EXPECT_EQ(divergingColour(0, 10), QColor(Qt::white));
    EXPECT_EQ(divergingColour(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(divergingColour(-10, 10), QColor(0, 0, 255));
    EXPECT_EQ(divergingColour(-20, 10), QColor(0, 0, 255));
    const QColor half = divergingColour(5, 10);
    EXPECT_EQ(half.red(), 255);
    // Halfway to red, green has fallen from 255 to about 127. The bounds leave room for rounding.
    EXPECT_GT(half.green(), 100);
    EXPECT_LT(half.green(), 155);

    test::FixtureSource s = source();
    DifferenceModel model;
    // Attached before the comparison is set, so it also watches the model's change signals. Fatal
    // stops the program at the first broken rule of the model interface.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setComparison(compareTexts(*s.text(QStringLiteral("t"), true), *s.text(QStringLiteral("m"), true)));
    const int letters = model.columnCount() - 1;
    // 114 suras and a row of totals, which is row 114 counting from 0. The last column holds
    // totals too, and both carry the same heading.
    EXPECT_EQ(model.rowCount(), 115);
    EXPECT_EQ(model.cellValue(114, letters), -2);
    EXPECT_EQ(model.cellValue(0, letters), -2); // sura 1
    EXPECT_EQ(model.headerData(114, Qt::Vertical, Qt::DisplayRole).toString(),
              model.headerData(letters, Qt::Horizontal, Qt::DisplayRole).toString());
}

TEST_F(ClaimWindows, TheFindTabListsWhatHoldsAndADoubleClickFillsTheClaimIn)
{
    ClaimWindow window(m_source, {QStringLiteral("t"), QStringLiteral("m")});
    auto *tab = child<FindTab>(window, "FindTab");
    ASSERT_NE(tab, nullptr);
    struct Case
    {
        int shape; // place in the shape box
        FindShape expected;
        int divisor;
    };
    const Case cases[] = {{0, FindShape::LetterEachSura, 2}, {1, FindShape::LetterSuraPairs, 2}};
    for (const Case &c : cases) {
        child<QComboBox>(window, "FindShapeBox")->setCurrentIndex(c.shape);
        child<QSpinBox>(window, "FindNumberBox")->setValue(c.divisor);
        tab->findClick(true);
        ASSERT_TRUE(m_messages.errors.isEmpty()) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
        // The expected list comes from calling the search directly on t, so this tests what the
        // tab passes on and shows, not the search itself.
        const FindResult expected = findQuantities(*m_source->text(QStringLiteral("t"), true), c.expected,
                                                   {PropertyKind::DivisibleBy, c.divisor});
        const QTableWidget *table = child<QTableWidget>(window, "FindTable");
        ASSERT_EQ(table->rowCount(), static_cast<int>(expected.found.size())) << c.shape;
        // An empty table would let the loop below pass without comparing anything.
        ASSERT_GT(table->rowCount(), 0) << c.shape;
        for (int r = 0; r < table->rowCount(); ++r) {
            EXPECT_EQ(table->item(r, 0)->text(), expected.found[static_cast<std::size_t>(r)].what);
            EXPECT_EQ(table->item(r, 2)->text().toLongLong(), expected.found[static_cast<std::size_t>(r)].value);
        }
        EXPECT_TRUE(child<QLabel>(window, "FindSummary")->text().contains(QString::number(expected.tried)));

        // The last row's claim, read back from the claim's controls.
        const int last = table->rowCount() - 1;
        // Activating a row fills in the claim's controls, and readClaim() then reads them back.
        // The result must describe the same claim and, evaluated on t, give the value listed in
        // the table.
        tab->rowActivated(last);
        const Claim filled = window.readClaim();
        const Claim wanted = claimOf(expected.found[static_cast<std::size_t>(last)], c.expected,
                                     {PropertyKind::DivisibleBy, c.divisor});
        EXPECT_EQ(filled.describe(), wanted.describe()) << c.shape;
        EXPECT_EQ(evaluateClaim(*m_source->text(QStringLiteral("t"), true), filled.quantity, filled.scope),
                  expected.found[static_cast<std::size_t>(last)].value);
        // The window has also turned to its first tab, where the filled controls are.
        EXPECT_EQ(child<QTabWidget>(window, "ClaimTabs")->currentIndex(), 0);
    }
}

TEST_F(ClaimWindows, ALemmaOrRootClaimIsReadFromItsEntryWithItsNarrowing)
{
    ClaimWindow window(m_source, {QStringLiteral("t")});
    auto *quantity = child<QComboBox>(window, "QuantityBox");
    // Finds an entry by the kind and match stored in its item data, so neither the order nor the
    // wording of the entries matters. Gives -1 if there is none, which the ASSERT_GE checks catch.
    const auto entryOf = [quantity](WordMatch match) {
        for (int i = 0; i < quantity->count(); ++i) {
            if (quantity->itemData(i).toInt() == static_cast<int>(QuantityKind::Word)
                && quantity->itemData(i, Qt::UserRole + 1).toInt() == static_cast<int>(match))
                return i;
        }
        return -1;
    };
    ASSERT_GE(entryOf(WordMatch::Lemma), 0);
    quantity->setCurrentIndex(entryOf(WordMatch::Lemma));
    // Choosing a lemma switches the controls: the fold box goes off and the number box comes on.
    EXPECT_FALSE(child<QCheckBox>(window, "FoldBox")->isEnabled());
    EXPECT_TRUE(child<QComboBox>(window, "StemNumberBox")->isEnabled());
    child<QLineEdit>(window, "WordEdit")->setText(QStringLiteral("yawom"));
    auto *number = child<QComboBox>(window, "StemNumberBox");
    number->setCurrentIndex(number->findData(QStringLiteral("singular")));
    child<QCheckBox>(window, "NoAffixesBox")->setChecked(true);
    Claim claim = window.readClaim();
    EXPECT_EQ(claim.quantity.match, WordMatch::Lemma);
    EXPECT_EQ(claim.quantity.word, QString::fromUtf8("يوم"));
    EXPECT_EQ(claim.quantity.number, QStringLiteral("singular"));
    EXPECT_TRUE(claim.quantity.noAffixes);
    // The typed yawom differs from the يوم it was read as, so the claim keeps a record of the
    // reading.
    EXPECT_FALSE(claim.quantity.readings.empty());

    // Filled back in, the controls say the same.
    quantity->setCurrentIndex(0);
    window.fillClaim(claim);
    EXPECT_EQ(window.readClaim().describe(), claim.describe());

    ASSERT_GE(entryOf(WordMatch::Root), 0);
    quantity->setCurrentIndex(entryOf(WordMatch::Root));
    child<QLineEdit>(window, "WordEdit")->setText(QString::fromUtf8("ي و م"));
    // The first entry stands for no narrowing by number, as the empty number below shows.
    number->setCurrentIndex(0);
    child<QCheckBox>(window, "NoAffixesBox")->setChecked(false);
    claim = window.readClaim();
    EXPECT_EQ(claim.quantity.match, WordMatch::Root);
    EXPECT_EQ(claim.quantity.word, QString::fromUtf8("يوم"));
    EXPECT_TRUE(claim.quantity.number.isEmpty());
    // The question mark cannot be read as a letter, so the whole entry is refused and y and m are
    // not taken without it.
    child<QLineEdit>(window, "WordEdit")->setText(QStringLiteral("y?m"));
    EXPECT_THROW(window.readClaim(), Error);
}

} // namespace
} // namespace velmora::claims
