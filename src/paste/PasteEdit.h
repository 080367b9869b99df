#pragma once

#include <QPlainTextEdit>

namespace velmora {

// The text box of the paste window. A paste next to a letter puts a line
// break between the pieces, so that two pasted verses stay two sets of
// words: the last word of one is never joined to the first of the next.
class PasteEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // Pastes `piece` at the cursor as a paste from the clipboard would.
    void insertPiece(const QString &piece);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

// `piece` with a line break added on each side where it would otherwise
// touch a non-space character of `before` or `after`.
QString separatedPiece(const QString &before, const QString &piece, const QString &after);

} // namespace velmora
