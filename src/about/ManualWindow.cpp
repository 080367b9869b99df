#include "ManualWindow.h"

#include "HelpWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>

namespace velmora {

void showManual(QWidget *from, const QString &chapter)
{
    // The views' captions are the main window's; the chapters name their own windows.
    TFormHelp manual(QStringList(), from);
    manual.scrollToChapter(chapter);
    manual.exec();
}

void addManualShortcut(QWidget *window, const char *chapter)
{
    auto *shortcut = new QShortcut(QKeySequence::HelpContents, window);
    shortcut->setObjectName(QStringLiteral("ManualShortcut"));
    shortcut->setContext(Qt::WindowShortcut);
    const QString anchor = QString::fromLatin1(chapter);
    QObject::connect(shortcut, &QShortcut::activated, window, [window, anchor] { showManual(window, anchor); });
}

} // namespace velmora
