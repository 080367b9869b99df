#include "ModalWindow.h"

#include <QEventLoop>
#include <QHideEvent>

namespace velmora {

ModalWindow::ModalWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{ }

void ModalWindow::ShowModal()
{
    if (m_modalLoop)
        return;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec();
    m_modalLoop = nullptr;
}

void ModalWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide is the window being minimised, not closed.
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->quit();
}

} // namespace velmora
