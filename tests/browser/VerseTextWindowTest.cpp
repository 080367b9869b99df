/*
 * Checks how a verse table becomes the plain text of the verse window. The tests build small
 * tables in memory and pass them to verseWindowText, which writes one line per record, then to
 * TFormQuranText, which shows that text. The text is a copy made at creation, so later changes to
 * the table's order do not reach the window.
 */
#include "BrowserTestSupport.h"

#include "browser/VerseTextWindow.h"

#include <QTextBlock>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

// A verse table of the verse schema's first fields, rows given as values
// (a null QVariant leaves the field without a value).
std::unique_ptr<Table> verseTable(const QList<QList<QVariant>> &rows)
{
    // Fields are set by position below, so the order of these definitions is also the order of the
    // values in a row: line, sura, verse, text.
    auto table = std::make_unique<Table>(QStringLiteral("QuranCDS"));
    table->addFieldDef(QStringLiteral("LINENO"), FieldType::Integer);
    table->addFieldDef(QStringLiteral("SORANO"), FieldType::Integer);
    table->addFieldDef(QStringLiteral("AIANO"), FieldType::Integer);
    table->addFieldDef(QStringLiteral("AIATANZIL"), FieldType::WideMemo);
    // The fields have to be defined before this call, and the rows can be appended only after it.
    table->createDataSet();
    for (const QList<QVariant> &row : rows) {
        table->append();
        for (int i = 0; i < row.size(); ++i)
            table->field(i).setValue(row[i]);
        table->post();
    }
    return table;
}

TEST(VerseWindowTextTest, OneLinePerVerseWithTwoSpacesBetweenThePieces)
{
    auto table = verseTable({
        {12, 2, 5, QStringLiteral("الم ذلك الكتب")},
        {13, 2, 6, QString()},                    // a verse with empty text
        {QVariant(), 2, 7, QStringLiteral("قل")}, // a number with no value
    });
    const QStringList lines = verseWindowText(table.get()).split(QLatin1Char('\n'));
    EXPECT_THAT(lines,
                testing::ElementsAre(QStringLiteral("12  2  5  الم ذلك الكتب"), QStringLiteral("13  2  6  "),
                                     QStringLiteral("0  2  7  قل")));
    // The function walks the caller's own table and leaves it past the last record; a caller that
    // needs its place must restore it.
    EXPECT_TRUE(table->eof());
}

TEST(VerseWindowTextTest, KeepsTheTablesOrderAndStartsFromItsFirstRow)
{
    auto table = verseTable({{2, 1, 2, QStringLiteral("ب")}, {1, 1, 1, QStringLiteral("ا")}});
    // The rows were entered as 2, 1. The index turns them into 1, 2, and the text must follow the
    // index and not the order of entry.
    table->setIndexFieldNames({QStringLiteral("LINENO")});
    // Puts the table on its second record. A walk that began at the current record would leave out
    // the first line.
    table->setRecNo(2);
    EXPECT_EQ(verseWindowText(table.get()), QStringLiteral("1  1  1  ا\n2  1  2  ب"));
}

// Three cases with one result: no table, an open table without records, and a closed one. None of
// them may throw.
TEST(VerseWindowTextTest, NoTableOrAnEmptyOneGivesNoText)
{
    EXPECT_TRUE(verseWindowText(nullptr).isEmpty());
    auto empty = verseTable({});
    EXPECT_TRUE(verseWindowText(empty.get()).isEmpty());
    empty->close();
    EXPECT_TRUE(verseWindowText(empty.get()).isEmpty());
}

TEST(FormQuranTextTest, FilledOnceAtCreationReadOnlyRightToLeft)
{
    auto table = verseTable({{1, 1, 1, QStringLiteral("بسم الله")}, {2, 1, 2, QStringLiteral("الحمد لله")}});
    TFormQuranText window(table.get());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("FormQuranText"));
    EXPECT_EQ(window.RichEditQuranText->toPlainText(), QStringLiteral("1  1  1  بسم الله\n2  1  2  الحمد لله"));
    EXPECT_TRUE(window.RichEditQuranText->isReadOnly());
    EXPECT_EQ(window.RichEditQuranText->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window.RichEditQuranText->font().pixelSize(), 19);
    EXPECT_EQ(window.size(), QSize(731, 648));
    // Creating the window does not show it; that is left to its owner.
    EXPECT_FALSE(window.isVisible());

    // Ordering the table afterwards leaves the text as it was.
    table->setIndexFieldNames({QStringLiteral("AIATANZIL")});
    EXPECT_EQ(window.RichEditQuranText->document()->blockCount(), 2);
    EXPECT_EQ(window.RichEditQuranText->document()->firstBlock().text(), QStringLiteral("1  1  1  بسم الله"));
}

} // namespace
} // namespace velmora::test
