/*
 * Lays a word-wrapping label with the caption over a push button and keeps it fitted inside the
 * margins.
 */
#include "WordWrapButton.h"

#include <QLabel>

namespace velmora {

namespace {

// The caption's margins inside the button's frame.
constexpr int kLabelMarginX = 4;
constexpr int kLabelMarginY = 2;

} // namespace

WordWrapButton::WordWrapButton(const QString &caption, QWidget *parent)
    : QPushButton(parent)
    , m_label(new QLabel(caption, this))
{
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The caption is in the label and not in the button's own text, so assistive tools are given
    // it here.
    setAccessibleName(caption);
}

QString WordWrapButton::caption() const
{
    return m_label->text();
}

int WordWrapButton::heightForWidth(int width) const
{
    // Width and margins match resizeEvent(): at width 100 the text wraps within 92, and 4 is added
    // to its height.
    return m_label->heightForWidth(width - 2 * kLabelMarginX) + 2 * kLabelMarginY;
}

void WordWrapButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    m_label->setGeometry(rect().adjusted(kLabelMarginX, kLabelMarginY, -kLabelMarginX, -kLabelMarginY));
}

} // namespace velmora
