#include "paste/PasteCountWindow.h"
#include "paste/PasteEdit.h"
#include "paste/PastedTextCount.h"
#include "counting/LetterRules.h"
#include "counting/ProfileText.h"
#include "counting/SwitchDescriptions.h"
#include "counting/TextForms.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TableAbout aboutOf(const char *profile, const char *wordRule)
{
    return {{QStringLiteral("profile"), QString::fromUtf8(profile)},
            {QStringLiteral("word_rule"), QString::fromUtf8(wordRule)}};
}

// Waits for the window to show the counts of its text as it is now.
bool waitForCount(QObject &window)
{
    QSignalSpy counted(&window, SIGNAL(counted()));
    return counted.wait(10000);
}

// Sets the text and waits for its counts.
void countText(PasteCountWindow &window, const QString &text)
{
    QSignalSpy counted(&window, &PasteCountWindow::counted);
    window.setText(text);
    ASSERT_TRUE(counted.wait(10000));
}

QString totalsOf(QWidget &window)
{
    return window.findChild<QLabel *>(QStringLiteral("TotalsLabel"))->text();
}

// The count shown for `letter`, or -1 when the table has no row for it.
int shownCount(const QTableWidget &table, const QString &letter)
{
    // Column 0 holds the letter and column 1 its count, so a listed letter with no occurrence
    // gives 0 and stays distinct from -1.
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.item(row, 0)->text() == letter)
            return table.item(row, 1)->text().toInt();
    }
    return -1;
}

TEST(PasteCountWindow, CountsThePastedTextWithTheLetterTableTotalAndRemainder)
{
    PasteCountWindow window(aboutOf("tanzil", "any-space"));
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("LetterTable"));
    auto *totals = window.findChild<QLabel *>(QStringLiteral("TotalsLabel"));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(totals, nullptr);

    countText(window, QStringLiteral("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"));
    EXPECT_EQ(table->rowCount(), 28); // the 28 letters, zeros included
    EXPECT_EQ(shownCount(*table, QStringLiteral("ا")), 3);
    EXPECT_EQ(shownCount(*table, QStringLiteral("ل")), 4);
    EXPECT_EQ(shownCount(*table, QStringLiteral("ق")), 0);
    EXPECT_EQ(totals->text(), QStringLiteral("الحروف: 19، باقي قسمتها على 19: 0، الكلمات: 4"));

    // Text that is not Arabic letters is left out and said so; typed text
    // is counted once the typing pauses, not on each change.
    window.findChild<QPlainTextEdit *>(QStringLiteral("PasteEdit"))->setPlainText(QStringLiteral("قل هو! 112"));
    EXPECT_EQ(totals->text(), QStringLiteral("الحروف: 19، باقي قسمتها على 19: 0، الكلمات: 4"));
    ASSERT_TRUE(waitForCount(window));
    EXPECT_EQ(shownCount(*table, QStringLiteral("ق")), 1);
    EXPECT_EQ(totals->text(),
              QStringLiteral("الحروف: 4، باقي قسمتها على 19: 4، الكلمات: 2\n"
                             "محارف ليست حروفا ولم تعد: 4"));
}

TEST(PasteCountWindow, FollowsTheWordRuleOfTheOpenProfile)
{
    PasteCountWindow window(aboutOf("madina-ascii", "ascii-space"));
    countText(window, QStringLiteral("يا\u00A0أيها الناس"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("TotalsLabel"))->text().toStdString(),
              QStringLiteral("الحروف: 11، باقي قسمتها على 19: 11، الكلمات: 2").toStdString());
    EXPECT_TRUE(
        window.findChild<QLabel *>(QStringLiteral("RulesLabel"))->text().contains(QStringLiteral("ascii-space")));
}

TEST(PasteCountWindow, TheMenuEntryOpensItOnTheClipboardText)
{
    QWidget parent;
    QAction action(&parent);
    connectPasteCountWindow(&action, &parent, [] { return aboutOf("imla", "any-space"); });
    QApplication::clipboard()->setText(QStringLiteral("ن والقلم"));
    QString rules;
    QString totals;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        rules = modal->findChild<QLabel *>(QStringLiteral("RulesLabel"))->text();
        if (totalsOf(*modal).isEmpty()) {
            EXPECT_TRUE(waitForCount(*modal));
        }
        totals = totalsOf(*modal);
        modal->close();
    });
    action.trigger();
    EXPECT_TRUE(rules.contains(QStringLiteral("imla")));
    EXPECT_EQ(totals, QStringLiteral("الحروف: 7، باقي قسمتها على 19: 7، الكلمات: 2"));
}

TEST(PasteCountWindow, TwoPastedVersesStayEightWords)
{
    // Each verse as the clipboard holds it, without a line break at its end.
    const QString verse = QStringLiteral("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ");
    QApplication::clipboard()->setText(verse);
    PasteCountWindow window(aboutOf("tanzil", "any-space"));
    countText(window, verse);
    EXPECT_EQ(window.counts().words, 4);
    QSignalSpy counted(&window, &PasteCountWindow::counted);
    window.findChild<QPushButton *>(QStringLiteral("PasteButton"))->click();
    ASSERT_TRUE(counted.wait(10000));
    EXPECT_EQ(window.counts().words, 8);
    EXPECT_EQ(window.counts().letters, 38);
    EXPECT_EQ(window.findChild<QPlainTextEdit *>(QStringLiteral("PasteEdit"))->toPlainText(), verse + u'\n' + verse);
}

TEST(PasteEdit, APieceTouchingALetterIsSetApartByALineBreak)
{
    struct Case
    {
        const char *before;
        const char *piece;
        const char *after;
        const char *inserted;
    };
    const Case cases[] = {
        {"", "قل", "", "قل"},          // an empty box
        {"هو", "قل", "", "\nقل"},      // after a word
        {"هو ", "قل", "", "قل"},       // after a space
        {"هو\n", "قل", "", "قل"},      // after a line break
        {"", "قل", "هو", "قل\n"},      // before a word
        {"هو", "قل", "احد", "\nقل\n"}, // between two words
        {"هو", " قل ", "احد", " قل "}, // a piece with its own spaces
        {"هو", "", "احد", ""},         // nothing pasted
    };
    for (const Case &c : cases) {
        const QString before = QString::fromUtf8(c.before);
        const QString after = QString::fromUtf8(c.after);
        EXPECT_EQ(separatedPiece(before, QString::fromUtf8(c.piece), after), QString::fromUtf8(c.inserted))
            << c.before << "|" << c.piece << "|" << c.after;
    }

    // Pasting through the box itself, the cursor between two words.
    PasteEdit edit;
    edit.setPlainText(QStringLiteral("هو احد"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(2);
    edit.setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("الله"));
    edit.paste();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("هو\nالله احد"));
}

TEST(PasteEdit, LongLinesAreBrokenAtSpacesAndCountTheSame)
{
    struct Case
    {
        const char *text;
        qsizetype longest;
        const char *shown;
    };
    const Case cases[] = {
        {"قل هو الله احد", 100, "قل هو الله احد"},  // short enough
        {"قل هو الله احد", 5, "قل هو\nالله\nاحد"},  // broken at the last space in reach
        {"قل هو\nالله احد", 6, "قل هو\nالله\nاحد"}, // each line measured from its start
        {"قلهواللهاحد", 3, "قلهواللهاحد"},          // no space: left whole
        {"قل  هو", 2, "قل\n هو"},                   // the first space in reach becomes the break
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString shown = withShortLines(text, c.longest);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.text;
        // The same letters and words under either word rule.
        for (const counting::WordRule rule : {counting::WordRule::AnySpace, counting::WordRule::AsciiSpace}) {
            counting::SwitchValues values;
            values.words = rule;
            const counting::TextCounts before = counting::countText(text, counting::bundledLetterRules(), values);
            const counting::TextCounts after = counting::countText(shown, counting::bundledLetterRules(), values);
            EXPECT_EQ(after.letters, before.letters) << c.text;
            EXPECT_EQ(after.words, before.words) << c.text;
            EXPECT_EQ(after.skipped, before.skipped) << c.text;
        }
    }

    // A pasted text of one very long line shows as lines of the longest
    // length or less, and counts as before.
    QString line;
    while (line.size() < 3 * kLongestLine)
        line += QStringLiteral("بسم الله الرحمن الرحيم ");
    PasteCountWindow window(aboutOf("tanzil", "any-space"));
    countText(window, line);
    const QStringList lines =
        window.findChild<QPlainTextEdit *>(QStringLiteral("PasteEdit"))->toPlainText().split(QLatin1Char('\n'));
    EXPECT_GE(lines.size(), 3);
    for (const QString &shownLine : lines)
        EXPECT_LE(shownLine.size(), kLongestLine + 1);
    const counting::TextCounts whole = counting::countText(line, counting::bundledLetterRules(),
                                                           counting::profileDefaults({}));
    EXPECT_EQ(window.counts().words, whole.words);
    EXPECT_EQ(window.counts().letters, whole.letters);
}

TEST(PasteCountWindow, CountsByTheChosenVariantAndNamesEveryRuleInForce)
{
    PasteCountWindow window(QList<PasteProfile>{pasteProfileOf(aboutOf("tanzil", "any-space")),
                                                pasteProfileOf(aboutOf("madina", "ascii-space"))});
    auto *rules = window.findChild<QLabel *>(QStringLiteral("RulesLabel"));
    countText(window, QStringLiteral("على الصلوة"));
    EXPECT_EQ(window.counts().letters, 9);
    EXPECT_TRUE(rules->text().contains(QStringLiteral("tanzil"))) << rules->text().toStdString();

    // A switch set in the variant box: the count follows it and the rules
    // name it, with what it means.
    QSignalSpy counted(&window, &PasteCountWindow::counted);
    window.setVariant(QStringLiteral("tanzil+maksura=keep+marbuta=keep"));
    ASSERT_TRUE(counted.wait(10000));
    const auto &rules28 = window.findChild<QTableWidget *>(QStringLiteral("LetterTable"));
    EXPECT_EQ(shownCount(*rules28, QStringLiteral("ى")), 1);
    EXPECT_EQ(shownCount(*rules28, QStringLiteral("ي")), 0);
    const QString shown = rules->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("tanzil+maksura=keep"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(counting::leftToRightRun(QStringLiteral("maksura=keep")) + QStringLiteral(": ")
                               + counting::switchValueDescription(2, 1)))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("hamza="))) << shown.toStdString();

    // Another profile brings its own word rule.
    window.setVariant(QStringLiteral("madina"));
    ASSERT_TRUE(counted.wait(10000));
    EXPECT_TRUE(rules->text().contains(QStringLiteral("ascii-space"))) << rules->text().toStdString();

    // A variant that cannot be read says why, and nothing is counted by it.
    window.setVariant(QStringLiteral("tanzil+maksura=maybe"));
    EXPECT_TRUE(rules->text().contains(QStringLiteral("maksura"))) << rules->text().toStdString();
    EXPECT_TRUE(rules->text().contains(QStringLiteral("maybe"))) << rules->text().toStdString();
    window.setVariant(QStringLiteral("nosuch"));
    EXPECT_TRUE(rules->text().contains(QStringLiteral("nosuch"))) << rules->text().toStdString();
    EXPECT_TRUE(rules->text().contains(QStringLiteral("madina"))) << rules->text().toStdString();
}

TEST(PasteCountWindow, TheCloseButtonIsTheWindowsOwnText)
{
    PasteCountWindow window(aboutOf("tanzil", "any-space"));
    auto *close = window.findChild<QPushButton *>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("إغلاق"));
    window.show();
    close->click();
    EXPECT_FALSE(window.isVisible());
}

TEST(PastedTextCount, PiecesCutAtLineBreaksAddUpToTheWholeCount)
{
    const char *texts[] = {
        "",
        "قل هو الله احد",
        "قل هو\nالله احد\nالله الصمد",       // line breaks as typed
        "قل هو\r\nالله\u2029احد\u2028الصمد", // every kind of line break
        "يا\u00A0أيها\u2029\u00A0الناس",     // a no-break space beside a break
        "بِسۡمِ\u2029ٱللَّهِ\u2029ٱلرَّحۡمَٰنِ",         // marks at the start of lines
        "abc 12\u2029قل!\u2029\u2029هو",     // skipped characters, an empty line
        "\u2029\u2029قل\u2029",              // breaks at either end
    };
    for (const char *utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        for (const counting::WordRule rule : {counting::WordRule::AnySpace, counting::WordRule::AsciiSpace}) {
            counting::SwitchValues values;
            values.words = rule;
            const counting::TextCounts whole = counting::countText(text, counting::bundledLetterRules(), values);
            for (const qsizetype piece : {1, 3, 7, 65536}) {
                const counting::TextCounts pieces = countPastedText(text, counting::bundledLetterRules(), values,
                                                                    WorkControl{}, piece);
                EXPECT_EQ(pieces.symbols, whole.symbols) << utf8 << " piece " << piece;
                EXPECT_EQ(pieces.letters, whole.letters) << utf8 << " piece " << piece;
                EXPECT_EQ(pieces.words, whole.words) << utf8 << " piece " << piece;
                EXPECT_EQ(pieces.skipped, whole.skipped) << utf8 << " piece " << piece;
            }
        }
    }
}

TEST(PastedTextCount, StopsBetweenPiecesOnceCancelledAndTellsHowFarItGot)
{
    const QString text = QStringLiteral("قل هو\nالله احد\nالله الصمد");
    WorkControl control;
    std::vector<std::pair<int, int>> told;
    control.progress = [&told](int done, int total) { told.emplace_back(done, total); };
    countPastedText(text, counting::bundledLetterRules(), counting::profileDefaults({}), control, 1);
    const std::vector<std::pair<int, int>> lines{
        {0, int(text.size())}, {6, int(text.size())}, {15, int(text.size())}, {int(text.size()), int(text.size())}};
    EXPECT_EQ(told, lines);

    // Cancelled after the first piece: the count ends there with no answer.
    WorkControl stopping;
    int pieces = 0;
    stopping.progress = [&stopping, &pieces](int, int) {
        if (++pieces == 2)
            stopping.cancel.cancel();
    };
    EXPECT_THROW(countPastedText(text, counting::bundledLetterRules(), counting::profileDefaults({}), stopping, 1),
                 Cancelled);
    EXPECT_EQ(pieces, 2);
}

TEST(PasteCountWindow, ACountMadeStaleByNewerTextIsNotShown)
{
    PasteCountWindow window(aboutOf("tanzil", "any-space"));
    countText(window, QStringLiteral("قل"));
    QSignalSpy counted(&window, &PasteCountWindow::counted);
    QString older;
    while (older.size() < 200000)
        older += QStringLiteral("بسم الله الرحمن الرحيم\n");
    window.setText(older);
    window.setText(QStringLiteral("قل هو الله احد"));
    ASSERT_TRUE(counted.wait(10000));
    EXPECT_EQ(counted.count(), 1);
    EXPECT_EQ(window.counts().letters, 11);
    EXPECT_EQ(window.counts().words, 4);

    // The next count is the only one shown after it: the older text's
    // answer never arrives.
    window.setText(QStringLiteral("الله الصمد"));
    ASSERT_TRUE(counted.wait(10000));
    EXPECT_EQ(counted.count(), 2);
    EXPECT_EQ(window.counts().words, 2);
}

TEST(PasteCountWindow, ClosingOrDeletingItStopsTheCountThatRuns)
{
    QString text;
    while (text.size() < 1000000)
        text += QStringLiteral("بسم الله الرحمن الرحيم\n");

    // Closed while it counts: the answer is not shown.
    PasteCountWindow closed(aboutOf("tanzil", "any-space"));
    QSignalSpy counted(&closed, &PasteCountWindow::counted);
    closed.show();
    closed.setText(text);
    ASSERT_TRUE(closed.isCounting());
    closed.close();
    EXPECT_FALSE(closed.isCounting());
    QTest::qWait(50);
    EXPECT_EQ(counted.count(), 0);

    // Deleted while it counts: its worker stops and is joined before the
    // window is gone, and nothing is delivered to it afterwards.
    auto *deleted = new PasteCountWindow(aboutOf("tanzil", "any-space"));
    deleted->setText(text);
    ASSERT_TRUE(deleted->isCounting());
    delete deleted;
    QTest::qWait(50);
}

} // namespace
} // namespace velmora::test
