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

    // Replaces the text (its long lines broken at spaces).
    void setText(const QString &text);
    // Pastes `piece` at the cursor as a paste from the clipboard would.
    void insertPiece(const QString &piece);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

// `piece` with a line break added on each side where it would otherwise
// touch a non-space character of `before` or `after`.
QString separatedPiece(const QString &before, const QString &piece, const QString &after);

// `text` with every line longer than `longest` characters broken at its
// spaces: a space at most `longest` characters after the line's start
// becomes a line break. A line break separates words as a space does and
// neither is a letter, so the counts stay the same; the box then lays out
// short lines, and a keystroke in a text of megabytes pasted as one line
// no longer lays the whole text out again. A run of `longest` characters
// without a space is left whole.
inline constexpr qsizetype kLongestLine = 4000;
QString withShortLines(const QString &text, qsizetype longest = kLongestLine);

} // namespace velmora
