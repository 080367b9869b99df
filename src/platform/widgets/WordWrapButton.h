#pragma once

#include <QPushButton>

class QLabel;

namespace velmora {

// A push button whose caption wraps onto several lines.
class WordWrapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WordWrapButton(const QString &caption, QWidget *parent = nullptr);

    QString caption() const;

    // The height that shows the whole caption at `width`.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_label;
};

} // namespace velmora
