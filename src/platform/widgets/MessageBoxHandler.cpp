#include "MessageBoxHandler.h"

#include <QApplication>
#include <QMessageBox>

namespace velmora {

namespace {

void showBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void MessageBoxHandler::showMessage(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

void MessageBoxHandler::showError(const QString &text)
{
    showBox(QMessageBox::Critical, text);
}

} // namespace velmora
