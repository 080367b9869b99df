#include "VerseFormatting.h"

#include <QTextCursor>
#include <QTextEdit>

namespace velmora {

void applyVerseFormatting(QTextEdit &edit)
{
    // The whole verse shown and whatever is put in the box next take the
    // format, so every verse is drawn alike from the first one on.
    QTextCursor cursor(edit.document());
    cursor.select(QTextCursor::Document);

    QTextCharFormat size;
    size.setFontPointSize(24);
    cursor.mergeCharFormat(size);
    edit.mergeCurrentCharFormat(size);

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
    edit.mergeCurrentCharFormat(style);

    QTextCharFormat colour;
    colour.setForeground(QColor(0, 128, 0));
    cursor.mergeCharFormat(colour);
    edit.mergeCurrentCharFormat(colour);
}

} // namespace velmora
