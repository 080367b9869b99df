#pragma once

#include <QPlainTextEdit>

namespace velmora {

// A multi-line text box that reports when the input focus leaves it for
// another control of its window (not when the window itself is left).
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace velmora
