/*
 * Checks the rules for a cell's colours and font as a plain function, with no window or table:
 * each case passes its flags, text and record number to DBGrid1CellRules and compares the
 * CellPaint that comes back. The cases fix the precedence: a letter match in the letter view wins
 * over the current row, and the current row wins over the stripe of even records.
 */
#include "browser/GridPainting.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

// One case: cell names it in a failure message, expected is the result, and the other fields are
// the arguments of the rule.
struct PaintCase
{
    const char *cell;
    bool current;
    bool letterView;
    const char *text;
    int recNo;
    CellPaint expected;
};

const QColor kNormal; // invalid: the grid's normal colour
// The values are background, text colour, bold and point size. kNormal has to be defined before
// them, because globals of one file are initialised in order.
const CellPaint kPlain{kNormal, kNormal, false, 0};
const CellPaint kCurrent{kSkyBlue, kRed, false, 0};
const CellPaint kStripe{kSkyBlue, kNormal, false, 0};
const CellPaint kLetterOdd{kYellow, kRed, true, 10};
const CellPaint kLetterEven{kSkyBlue, kRed, true, 10};

class GridPaintingTest : public testing::TestWithParam<PaintCase>
{ };

TEST_P(GridPaintingTest, ChoosesTheColoursAndFontOfTheCell)
{
    const PaintCase &c = GetParam();
    const QString harf = QStringLiteral("ب");
    // The letter to match is the same in every case, so only the case's text decides whether the
    // cell matches.
    EXPECT_EQ(DBGrid1CellRules(c.current, c.letterView, QString::fromUtf8(c.text), harf, c.recNo), c.expected)
        << c.cell;
}

// The letter cell holds "ب"; the other cells hold a number.
INSTANTIATE_TEST_SUITE_P(SixCombinations, GridPaintingTest,
                         testing::Values(PaintCase{"odd, not current, no match", false, true, "12", 3, kPlain},
                                         PaintCase{"odd, current, no match", true, true, "12", 3, kCurrent},
                                         PaintCase{"even, not current, no match", false, true, "12", 4, kStripe},
                                         PaintCase{"even, current, no match", true, true, "12", 4, kCurrent},
                                         PaintCase{"odd, letter match, not current", false, true, "ب", 5, kLetterOdd},
                                         PaintCase{"odd, letter match, current", true, true, "ب", 5, kLetterOdd},
                                         PaintCase{"even, letter match, not current", false, true, "ب", 6, kLetterEven},
                                         PaintCase{"even, letter match, current", true, true, "ب", 6, kLetterEven},
                                         PaintCase{"letter text outside the letter view", false, false, "ب", 5, kPlain},
                                         PaintCase{"current letter text outside the letter view", true, false, "ب", 5,
                                                   kCurrent}));

} // namespace
} // namespace velmora
