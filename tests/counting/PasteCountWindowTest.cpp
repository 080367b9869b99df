/*
 * Drives the paste window through its child widgets, which are found by object name and so depend
 * on those names. The open profile reaches the window as a TableAbout, whose word rule decides
 * what separates words. Setting the text, by setText or in the edit field itself, refreshes the
 * letter table and the totals label before the next check. The last test takes the longer path
 * from a menu action and the clipboard to a modal window.
 */
#include "paste/PasteCountWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TableAbout aboutOf(const char *profile, const char *wordRule)
{
    return {{QStringLiteral("profile"), QString::fromUtf8(profile)},
            {QStringLiteral("word_rule"), QString::fromUtf8(wordRule)}};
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

    window.setText(QStringLiteral("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"));
    EXPECT_EQ(table->rowCount(), 28); // the 28 letters, zeros included
    // The three wasla alefs count as ا, but the small alef in the third word does not. The words
    // have 3, 4, 6 and 6 letters: 19, remainder 0.
    EXPECT_EQ(shownCount(*table, QStringLiteral("ا")), 3);
    EXPECT_EQ(shownCount(*table, QStringLiteral("ل")), 4);
    EXPECT_EQ(shownCount(*table, QStringLiteral("ق")), 0);
    EXPECT_EQ(totals->text(), QStringLiteral("الحروف: 19، باقي قسمتها على 19: 0، الكلمات: 4"));

    // Text that is not Arabic letters is left out and said so.
    window.findChild<QPlainTextEdit *>(QStringLiteral("PasteEdit"))->setPlainText(QStringLiteral("قل هو! 112"));
    EXPECT_EQ(shownCount(*table, QStringLiteral("ق")), 1);
    // ق ل ه و make 4 letters, and the mark and three digits make 4 skipped characters; the spaces
    // are not among them. The second line of the label is missing when nothing is skipped.
    EXPECT_EQ(totals->text(),
              QStringLiteral("الحروف: 4، باقي قسمتها على 19: 4، الكلمات: 2\n"
                             "محارف ليست حروفا ولم تعد: 4"));
}

TEST(PasteCountWindow, FollowsTheWordRuleOfTheOpenProfile)
{
    PasteCountWindow window(aboutOf("madina-ascii", "ascii-space"));
    window.setText(QStringLiteral("يا\u00A0أيها الناس"));
    // The no-break space does not separate words under ascii-space, so there are 2 words, not 3;
    // the letters are 6 + 5 = 11.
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
    // Queued before the trigger, which blocks until the window closes; the timer fires inside the
    // window's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        rules = modal->findChild<QLabel *>(QStringLiteral("RulesLabel"))->text();
        totals = modal->findChild<QLabel *>(QStringLiteral("TotalsLabel"))->text();
        // Ends the modal loop so that the trigger below can return; the label texts are copied
        // first.
        modal->close();
    });
    action.trigger();
    EXPECT_TRUE(rules.contains(QStringLiteral("imla")));
    EXPECT_EQ(totals, QStringLiteral("الحروف: 7، باقي قسمتها على 19: 7، الكلمات: 2"));
}

} // namespace
} // namespace velmora::test
