#include "MessageBoxHandler.h"
#include "RecordProgressDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace velmora {

namespace {

// The share of the screen's height a box may take with its text shown.
constexpr double kMaxScreenShare = 0.6;
constexpr int kShortestCut = 40; // characters kept, however narrow the box

void execBox(QMessageBox &box)
{
    fitMessageBoxToScreen(box);
    box.exec();
}

// Progress dialogs close before a box is made: one may be the active window
// the box would take as its parent.
void showBox(QMessageBox::Icon icon, const QString &text)
{
    RecordProgressDialog::closeAll();
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    // Messages quote table files and paths: never read as markup.
    box.setTextFormat(Qt::PlainText);
    execBox(box);
}

} // namespace

void fitMessageBoxToScreen(QMessageBox &box)
{
    const QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const int limit = static_cast<int>(room.height() * kMaxScreenShare);
    // A box no wider than this wraps its text (about what QMessageBox allows).
    const int wrapWidth = std::min(room.width() * 2 / 3, 1000);
    const QFontMetrics metrics(box.font());
    const auto height = [&](const QString &text) {
        return metrics.boundingRect(QRect(0, 0, wrapWidth, 0), Qt::TextWordWrap, text).height();
    };
    const QString whole = box.text();
    if (height(whole) <= limit)
        return;
    // Halve the shown text at a line's end (or anywhere, in one long line)
    // until it fits; the details, which scroll, hold all of it.
    QString shown = whole;
    while (height(shown) > limit && shown.size() > kShortestCut) {
        const qsizetype half = shown.size() / 2;
        const qsizetype lineEnd = shown.lastIndexOf(QLatin1Char('\n'), half);
        shown.truncate(lineEnd > 0 ? lineEnd : half);
    }
    box.setText(shown + QStringLiteral("\n…"));
    box.setDetailedText(whole);
}

void MessageBoxHandler::showMessage(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

void MessageBoxHandler::showError(const QString &text)
{
    showBox(QMessageBox::Critical, text);
}

void MessageBoxHandler::showFileMessage(const QString &text, const QString &filePath)
{
    RecordProgressDialog::closeAll();
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const QFileInfo file(filePath);
    box.setInformativeText(QDir::toNativeSeparators(file.absoluteFilePath()));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton *openFolder = box.addButton(QCoreApplication::translate("MessageBoxHandler", "فتح المجلد"),
                                            QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    execBox(box);
    if (box.clickedButton() == openFolder)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
}

} // namespace velmora
