/*
 * Drives the letter-count window as a user would, by clicks, keys, resizing and closing, and reads
 * the results back from its controls. The fixture puts a small table in the store and records
 * message boxes, then each window test builds its own form on that store. Loading fills the grid,
 * the memo and the number field; the column sums then work on the grid's texts, so tests that need
 * real sums load first. The helpers turn memo, grid rows and labels into string lists for whole
 * comparisons. The last tests check which cells are painted red, by rule and by pixel.
 */
#include "analysis/AnalysisTestSupport.h"
#include "analysis/CellMarks.h"
#include "analysis/LetterCountWindow.h"
#include "corpus/CorpusStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::integerTable;
using test::RecordingMessages;

// Splits the memo into lines. Splitting an empty text would give a list holding one empty string,
// so an empty memo is mapped to an empty list.
QStringList memoLines(const TFormSGridHarf2 &form)
{
    const QString text = form.MemoView->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Reads across the columns the grid has at that moment, so comparing the result also checks the
// column count left by a load.
QStringList gridRow(const StringGrid &grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.colCount(); ++c)
        cells << grid.cell(c, row);
    return cells;
}

// Captions in label order, where label k belongs to grid column k.
QStringList labelCaptions(const TFormSGridHarf2 &form)
{
    QStringList captions;
    for (const QLabel *label : form.Labels)
        captions << label->text();
    return captions;
}

// Builds the eleven lines that end a completed scan: prime count, prime sum, a rule, then how
// often eight numbers occur. Spacing is part of the expectation: the rule ends with a space, and
// "i23  =" is padded while "i19 =" is not.
QStringList summaryLines(int p, int sp, int i23, int i63, int i28, int i114, int i29, int i139, int i19, int i10)
{
    return {QStringLiteral("Nombres des nombres premiers = %1").arg(p),
            QStringLiteral("Somme des nombres premiers = %1").arg(sp),
            QStringLiteral("--------------------------------------- "),
            QStringLiteral("i23  = %1").arg(i23),
            QStringLiteral("i63  = %1").arg(i63),
            QStringLiteral("i28  = %1").arg(i28),
            QStringLiteral("i114 = %1").arg(i114),
            QStringLiteral("i29  = %1").arg(i29),
            QStringLiteral("i139 = %1").arg(i139),
            QStringLiteral("i19 = %1").arg(i19),
            QStringLiteral("i10 = %1").arg(i10)};
}

// gtest builds a new fixture for each test, so one test's edits to the store or its recorded boxes
// do not reach another.
class AnalysisWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // Three suras of five counts; primes in scan order: 23 2 | 2 29 | 3 139 19 23.
        store.SoraHarf2CDS = integerTable(QStringLiteral("SoraHarf2CDS"),
                                          {{1, 23, 10, 2, 28}, {2, 100, 63, 29, 114}, {3, 139, 10, 19, 23}});
    }

    CorpusStore store;
    RecordingMessages boxes;
};

TEST_F(AnalysisWindow, StartsAsLaidOut)
{
    TFormSGridHarf2 form(store);
    EXPECT_EQ(form.windowTitle(), "FormSGridHarf2");
    EXPECT_EQ(form.size(), QSize(1426, 806));
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    EXPECT_EQ(form.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form.StringGrid1->layoutDirection(), Qt::RightToLeft);
    // The size before any load: 29 columns, one for each label, and 115 rows. A load replaces both
    // with the table's own dimensions.
    EXPECT_EQ(form.StringGrid1->colCount(), 29);
    EXPECT_EQ(form.StringGrid1->rowCount(), 115);
    EXPECT_EQ(form.StringGrid1->cell(0, 0), QString());
    EXPECT_EQ(form.eNbreDec->text(), "eNbreDec");
    EXPECT_TRUE(form.MemoView->toPlainText().isEmpty());
    EXPECT_EQ(form.Button2->text(), "تحميل عدد كل حرف في كل سورة");
    EXPECT_EQ(form.Button1->text(), "Calcul Somme des Colonnes");
    EXPECT_EQ(form.Button3->text(), "IsPrime");
    EXPECT_EQ(form.Button4->text(), "تصدير الجدول إلى ملف إكسال");
    EXPECT_TRUE(form.Button2->font().bold());
    EXPECT_EQ(form.Button2->font().pixelSize(), 16);
    for (int k = 0; k < 29; ++k) {
        EXPECT_EQ(form.Labels[k]->text(), QStringLiteral("Label%1").arg(k + 1));
        // Green is the starting colour; a completed column sum turns the labels red, which later
        // tests use to tell whether it ran to the end.
        EXPECT_EQ(form.Labels[k]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        EXPECT_TRUE(form.Labels[k]->font().bold());
    }

    // The labels come first in the component list; the column sums rely on it.
    const std::vector<QObject *> expected = {form.StringGrid1, form.Button2,  form.Button1, form.Button3,
                                             form.eNbreDec,    form.MemoView, form.Button4};
    // 29 labels plus the seven controls above make 36. The size is asserted because the loops
    // below index the list directly.
    ASSERT_EQ(form.components().size(), 36u);
    for (int k = 0; k < 29; ++k)
        EXPECT_EQ(form.components()[k], form.Labels[k]);
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(form.components()[29 + k], expected[k]);
}

// Grows the window by 100 across and 50 down. The two amounts differ so that a mix-up of width and
// height would show.
TEST_F(AnalysisWindow, ResizingKeepsEachControlAtTheEdgesItIsAnchoredTo)
{
    TFormSGridHarf2 form(store);
    // Qt holds back resize events for a hidden widget, so the window has to be shown before the
    // anchored controls can follow a resize.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.resize(1426 + 100, 806 + 50);
    // The expected rectangles are the laid-out ones plus exactly 100 and 50; a platform that
    // granted another size would make them meaningless.
    ASSERT_EQ(form.size(), QSize(1426 + 100, 806 + 50));
    const struct
    {
        const char *name;
        QRect expected;
    } cases[] = {
        {"StringGrid1", QRect(8, 115, 1414 + 100, 666 + 50)}, // all four edges: stretches
        {"Button2", QRect(1144 + 100, 8, 274, 42)},           // top and right: moves right
        {"eNbreDec", QRect(744 + 100, 53, 91, 21)},
        {"MemoView", QRect(8, 8, 241, 101)}, // top and left: stays
    };
    for (const auto &c : cases) {
        // Looks the controls up by object name, so those names have to be kept on the widgets.
        const auto *widget = form.findChild<QWidget *>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.expected) << c.name;
    }
    // Right and bottom: the labels move with the bottom right corner.
    EXPECT_EQ(form.Labels[0]->pos(), QPoint(1384 + 100, 787 + 50));
    // The last label sits leftmost and the first rightmost, in step with a grid whose columns run
    // right to left.
    EXPECT_EQ(form.Labels[28]->pos(), QPoint(32 + 100, 787 + 50));
}

TEST_F(AnalysisWindow, LoadWritesTheGridAndTheScanToTheMemo)
{
    TFormSGridHarf2 form(store);
    form.Button2->click();

    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join("; ").toStdString();
    const StringGrid &grid = *form.StringGrid1;
    // Three suras plus the title row make four rows, and the five fields of the table set the
    // column count.
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.colCount(), 5);
    EXPECT_EQ(gridRow(grid, 0), (QStringList{"A00", "A01", "A02", "A03", "A04"}));
    EXPECT_EQ(gridRow(grid, 1), (QStringList{"1", "23", "10", "2", "28"}));
    EXPECT_EQ(gridRow(grid, 3), (QStringList{"3", "139", "10", "19", "23"}));
    EXPECT_EQ(form.eNbreDec->text(), "8");

    // The eight primes add up to 240: 23 + 2 + 2 + 29 + 3 + 139 + 19 + 23. The numbers 23 and 10
    // occur twice in the cells and the other six once. 10, 28, 63 and 114 are counted although
    // they are not prime.
    const QStringList once = QStringList{"23", "2", "2", "29", "3", "139", "19", "23"}
        + summaryLines(8, 240, 2, 1, 1, 1, 1, 1, 1, 2);
    EXPECT_EQ(memoLines(form), once);

    // A second load appends the same lines and leaves the same grid.
    form.Button2->click();
    EXPECT_EQ(memoLines(form), once + once);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(gridRow(grid, 2), (QStringList{"2", "100", "63", "29", "114"}));
    EXPECT_EQ(form.eNbreDec->text(), "8");
}

// With no first row to take the width from, the field count of 29 is passed explicitly.
TEST_F(AnalysisWindow, LoadOfATableWithoutRowsLeavesTheTitlesAndZeros)
{
    store.SoraHarf2CDS = integerTable(QStringLiteral("SoraHarf2CDS"), {}, 29);
    TFormSGridHarf2 form(store);
    form.Button2->click();
    EXPECT_EQ(form.StringGrid1->rowCount(), 1);
    EXPECT_EQ(form.StringGrid1->cell(28, 0), "A28");
    EXPECT_EQ(form.eNbreDec->text(), "0");
    EXPECT_EQ(memoLines(form), summaryLines(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));

    // Nothing to sort: a title release changes nothing and fails nowhere.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // cellRect gives viewport coordinates, so the click goes to the viewport rather than the grid.
    // Row 0 is the title row, where a release asks for a sort.
    QTest::mouseClick(form.StringGrid1->viewport(), Qt::LeftButton, {}, form.StringGrid1->cellRect(3, 0).center());
    EXPECT_EQ(form.StringGrid1->rowCount(), 1);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// With a null table both buttons leave the window as it was and raise no error box, although
// exportShownTable itself throws for a null table.
TEST_F(AnalysisWindow, LoadWithoutTheTableDoesNothing)
{
    store.SoraHarf2CDS.reset();
    TFormSGridHarf2 form(store);
    form.Button2->click();
    form.Button4->click();
    EXPECT_EQ(form.StringGrid1->rowCount(), 115);
    EXPECT_TRUE(form.MemoView->toPlainText().isEmpty());
    EXPECT_EQ(form.eNbreDec->text(), "eNbreDec");
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// A text field is used so that one count can fail to convert. The scan goes row by row: 2 and 5
// are prime, 3 is prime, then "abc" stops it before 7 and 11.
TEST_F(AnalysisWindow, ConversionFailureEndsTheLoadKeepingWhatWasDone)
{
    auto table = std::make_unique<Table>(QStringLiteral("SoraHarf2CDS"));
    table->addFieldDef(QStringLiteral("A00"), FieldType::Integer);
    table->addFieldDef(QStringLiteral("A01"), FieldType::WideText, 10);
    table->createDataSet();
    const std::pair<int, QString> rows[] = {{2, "5"}, {3, "abc"}, {7, "11"}};
    for (const auto &[number, text] : rows) {
        table->append();
        table->field(0).setAsInteger(number);
        table->field(1).setAsString(text);
        table->post();
    }
    store.SoraHarf2CDS = std::move(table);

    TFormSGridHarf2 form(store);
    form.Button2->click();

    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.front().contains("abc")) << boxes.errors.front().toStdString();
    // The primes found before the failure stay in the memo, but no summary lines follow them.
    EXPECT_EQ(memoLines(form), (QStringList{"2", "5", "3"}));
    // The failing row is in the grid with its bad text, while the row after it stays blank.
    EXPECT_EQ(gridRow(*form.StringGrid1, 2), (QStringList{"3", "abc"}));
    EXPECT_EQ(gridRow(*form.StringGrid1, 3), (QStringList{"", ""}));
    // The prime count is written at the end of a completed load, so the field still has its
    // starting text.
    EXPECT_EQ(form.eNbreDec->text(), "eNbreDec");
}

TEST_F(AnalysisWindow, ColumnSumsBeforeAnyLoadAreZeroInRed)
{
    TFormSGridHarf2 form(store);
    form.Button1->click();
    // The parentheses build a list of 29 copies of "0"; braces would not mean the same.
    EXPECT_EQ(labelCaptions(form), QStringList(29, "0"));
    for (const QLabel *label : form.Labels)
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(AnalysisWindow, ColumnSumsWriteEachColumnUnderItsLabel)
{
    TFormSGridHarf2 form(store);
    form.Button2->click();
    form.Button1->click();
    // Column totals over the three suras, for example 1 + 2 + 3 = 6 and 23 + 100 + 139 = 262.
    QStringList expected = {"6", "262", "83", "50", "165"};
    expected += QStringList(24, "0"); // columns the load did not reach
    EXPECT_EQ(labelCaptions(form), expected);
    EXPECT_EQ(form.Labels[28]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// Shows the order of the work: captions are zeroed first, sums are then written column by column,
// and the red colour comes last.
TEST_F(AnalysisWindow, ColumnSumsStopAtTheFirstTextThatIsNotANumber)
{
    TFormSGridHarf2 form(store);
    form.Button2->click();
    form.StringGrid1->setCell(2, 2, "x");
    form.Button1->click();
    ASSERT_EQ(boxes.errors.size(), 1);
    // Column 2 reads 10 and then meets "x", so its partial sum is not shown. Column 3 is never
    // summed, yet its caption is already "0".
    EXPECT_EQ(labelCaptions(form).mid(0, 4), (QStringList{"6", "262", "0", "0"}));
    // The first label has its sum but is still green, because the failure came before the
    // recolouring.
    EXPECT_EQ(form.Labels[0]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

// 2147483647 is the largest 32-bit signed value and is prime; one more no longer converts and goes
// to the error box, like the empty text. The button rejects -5, whereas the table scan takes the
// same value as its unsigned bits and lists it as a prime.
TEST_F(AnalysisWindow, PrimalityButtonAnswersOrReportsTheText)
{
    TFormSGridHarf2 form(store);
    const struct
    {
        const char *entry;
        const char *answer; // nullptr: the error box
    } cases[] = {
        {"23", "عدد أولي"},      {"2147483647", "عدد أولي"},
        {"24", "عدد غير أولي"},  {"1", "عدد غير أولي"},
        {"0", "عدد غير أولي"},   {"-5", "عدد غير أولي"}, // negative entries are never prime
        {"eNbreDec", nullptr},   {"", nullptr},
        {"2147483648", nullptr},
    };
    for (const auto &c : cases) {
        // The recorder is shared by the whole loop, so both lists are emptied to judge each entry
        // alone.
        boxes.messages.clear();
        boxes.errors.clear();
        form.eNbreDec->setText(QString::fromUtf8(c.entry));
        form.Button3->click();
        if (c.answer) {
            EXPECT_EQ(boxes.messages, QStringList{QString::fromUtf8(c.answer)}) << c.entry;
            EXPECT_TRUE(boxes.errors.isEmpty()) << c.entry;
        } else {
            EXPECT_TRUE(boxes.messages.isEmpty()) << c.entry;
            EXPECT_EQ(boxes.errors.size(), 1) << c.entry;
        }
    }
}

TEST_F(AnalysisWindow, EscapeRunsTheLoadAndKeepsTheWindowOpen)
{
    TFormSGridHarf2 form(store);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Focus is put on the grid so the key starts at a child control and still has to reach the
    // window's handling of Escape.
    form.StringGrid1->setFocus();
    QTest::keyClick(form.StringGrid1, Qt::Key_Escape);
    // The count of 8 shows that the load ran, the same result as a click on Button2.
    EXPECT_EQ(form.eNbreDec->text(), "8");
    EXPECT_EQ(form.StringGrid1->rowCount(), 4);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(AnalysisWindow, ClosingHidesAndKeepsTheContents)
{
    TFormSGridHarf2 form(store);
    form.Button2->click();
    // ShowModal blocks until the window closes, so the close is queued beforehand and runs inside
    // its event loop. Called after ShowModal it would never be reached.
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    form.ShowModal(); // returns once the window is closed
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.eNbreDec->text(), "8");
    EXPECT_EQ(form.StringGrid1->cell(1, 1), "23");
}

// The rule compares the whole text, with no trimming and no search inside it: " 23", "123" and
// "230" stay unpainted.
TEST(CellMarks, OnlyTheExactText23IsPaintedRed)
{
    const struct
    {
        const char *text;
        bool red;
    } cases[] = {{"23", true}, {"123", false}, {"230", false}, {"", false}, {" 23", false}, {"2", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isCellPaintedRed(QString::fromUtf8(c.text)), c.red) << c.text;
}

TEST_F(AnalysisWindow, CellsHolding23ArePaintedRedFixedOnesToo)
{
    TFormSGridHarf2 form(store);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    StringGrid &grid = *form.StringGrid1;
    // setCell takes the column first, then the row. The cells are set by hand without a load,
    // which puts "23" in the fixed column and title row as well.
    grid.setCell(0, 1, "23"); // fixed column
    grid.setCell(4, 0, "23"); // fixed title row
    grid.setCell(2, 2, "23"); // data cell
    grid.setCell(3, 2, "123");
    grid.setCell(3, 3, "230");
    // Grabbing the viewport keeps the image in the same coordinates that cellRect returns.
    const QImage image = grid.viewport()->grab().toImage();

    const auto cornerOf = [&](int col, int row) {
        // A pixel away from the text: the bottom corner on the side the text does not start from.
        const QRect rect = grid.cellRect(col, row);
        // right() and bottom() are the last pixels inside the rectangle, so subtracting one keeps
        // the sample off the outermost edge. rgb() drops the alpha value, leaving a plain colour
        // comparison.
        return image.pixelColor(rect.right() - 1, rect.bottom() - 1).rgb();
    };
    const QRgb red = QColor(255, 0, 0).rgb();
    EXPECT_EQ(cornerOf(0, 1), red);
    EXPECT_EQ(cornerOf(4, 0), red);
    EXPECT_EQ(cornerOf(2, 2), red);
    EXPECT_NE(cornerOf(3, 2), red);
    EXPECT_NE(cornerOf(3, 3), red);
    // An empty cell serves as the control: without it, a grid painted red throughout would be
    // caught by the two near misses alone.
    EXPECT_NE(cornerOf(1, 1), red);
}

} // namespace
} // namespace velmora
