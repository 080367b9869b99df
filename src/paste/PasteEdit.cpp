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

void PasteEdit::insertPiece(const QString &piece)
{
    QTextCursor cursor = textCursor();
    // The characters either side of what the paste replaces, within their lines.
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const QString before = first.text().left(cursor.selectionStart() - first.position()).right(1);
    const QString after = last.text().mid(cursor.selectionEnd() - last.position(), 1);
    cursor.insertText(separatedPiece(before, piece, after));
    setTextCursor(cursor);
}

void PasteEdit::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        insertPiece(source->text());
}

} // namespace velmora
