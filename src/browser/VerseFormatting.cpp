#include "VerseFormatting.h"

#include <QTextCursor>
#include <QTextEdit>

namespace velmora {

void applyVerseFormatting(QTextEdit &edit)
{
    QTextCursor cursor = edit.textCursor();

    QTextCharFormat size;
    size.setFontPointSize(24);
    cursor.mergeCharFormat(size);

    edit.setProperty("charset", kArabicCharset);
    QFont font = edit.font();
    font.setFamily(QStringLiteral("KacstBook"));
    edit.setFont(font);

    QTextCharFormat style;
    style.setFontWeight(QFont::Bold);
    style.setFontItalic(false);
    style.setFontUnderline(false);
    style.setFontStrikeOut(false);
    cursor.mergeCharFormat(style);

    QTextCharFormat colour;
    colour.setForeground(QColor(0, 128, 0));
    cursor.mergeCharFormat(colour);

    edit.setTextCursor(cursor);
}

} // namespace velmora
