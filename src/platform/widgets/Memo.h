#pragma once

#include <QPlainTextEdit>

namespace velmora {

// A multi-line text box that reports when the input focus leaves it for
// another control of its window (not when the window itself is left). Tab
// and Shift+Tab move the focus on; Ctrl+Tab puts a tab in the text.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace velmora
