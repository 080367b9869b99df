/*
 * Nests a borderless scroll area in a margin-free layout on the window; Qt's parent links own
 * every widget made here.
 */
#include "ScrollingContent.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace velmora {

QWidget *scrollingContent(QWidget &window)
{
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("ScrollingContent"));
    area->setFrameShape(QFrame::NoFrame);
    // The content stretches with the view, but never below its minimum size.
    area->setWidgetResizable(true);
    auto *content = new QWidget(area);
    area->setWidget(content);
    layout->addWidget(area);
    return content;
}

} // namespace velmora
