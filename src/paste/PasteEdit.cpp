/*
 * Keeps pasted pieces apart and their lines short in the paste box. setText and both ways of
 * pasting send the text through withShortLines, and a paste also gets line breaks from
 * separatedPiece where it would touch its neighbours. insertFromMimeData ends in insertPiece, so
 * the keyboard's paste and a direct call behave alike.
 */
#include "PasteEdit.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace velmora {

namespace {

bool touches(QChar c)
{
    return !c.isNull() && !c.isSpace();
}

} // namespace

QString separatedPiece(const QString &before, const QString &piece, const QString &after)
{
    if (piece.isEmpty())
        return piece;
    QString separated = piece;
    if (!before.isEmpty() && touches(before.back()) && touches(piece.front()))
        separated.prepend(QLatin1Char('\n'));
    if (!after.isEmpty() && touches(after.front()) && touches(piece.back()))
        separated.append(QLatin1Char('\n'));
    return separated;
}

QString withShortLines(const QString &text, qsizetype longest)
{
    QString out = text;
    qsizetype lineStart = 0;
    qsizetype lastSpace = -1;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            lineStart = i + 1;
            lastSpace = -1;
            continue;
        }
        if (c == QLatin1Char(' '))
            lastSpace = i;
        // With longest 5, "ab cd ef" is broken at the space at index 5, giving "ab cd" and "ef".
        // The break takes the space's place, so the length stays the same and i stays valid.
        if (i - lineStart >= longest && lastSpace > lineStart) {
            out[lastSpace] = QLatin1Char('\n');
            lineStart = lastSpace + 1;
            lastSpace = -1;
        }
    }
    return out;
}

void PasteEdit::setText(const QString &text)
{
    setPlainText(withShortLines(text));
}

void PasteEdit::insertPiece(const QString &piece)
{
    QTextCursor cursor = textCursor();
    // The characters either side of what the paste replaces, within their lines.
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    // Read before insertText, which removes the selection these positions belong to.
    const QString before = first.text().left(cursor.selectionStart() - first.position()).right(1);
    const QString after = last.text().mid(cursor.selectionEnd() - last.position(), 1);
    cursor.insertText(separatedPiece(before, withShortLines(piece), after));
    setTextCursor(cursor);
}

void PasteEdit::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        insertPiece(source->text());
}

} // namespace velmora
