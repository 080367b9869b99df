#include "WordWrapButton.h"

#include <QLabel>

namespace velmora {

WordWrapButton::WordWrapButton(const QString &caption, QWidget *parent)
    : QPushButton(parent)
    , m_label(new QLabel(caption, this))
{
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(caption);
}

QString WordWrapButton::caption() const
{
    return m_label->text();
}

void WordWrapButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    m_label->setGeometry(rect().adjusted(4, 2, -4, -2));
}

} // namespace velmora
