#include "MessageBoxHandler.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace velmora {

namespace {

void showBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    // Messages quote table files and paths: never read as markup.
    box.setTextFormat(Qt::PlainText);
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

namespace velmora {

void MessageBoxHandler::showFileMessage(const QString &text, const QString &filePath)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const QFileInfo file(filePath);
    box.setInformativeText(QDir::toNativeSeparators(file.absoluteFilePath()));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton *openFolder = box.addButton(
        QCoreApplication::translate("MessageBoxHandler", "فتح المجلد"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == openFolder)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
}

} // namespace velmora
