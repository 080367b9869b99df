/*
 * Shows the manual in a browser; the page is built once, in the constructor, with the captions and
 * direction given then.
 */
#include "HelpWindow.h"

#include "HelpText.h"
#include "WindowDirection.h"

#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

TFormHelp::TFormHelp(const QStringList &viewCaptions, QWidget *parent)
    : QDialog(parent)
    , TextHelp(new QTextBrowser(this))
{
    setWindowTitle(tr("إعانة البرنامج"));
    setLayoutDirection(windowDirection(parent));
    resize(760, 640);
    TextHelp->setObjectName(QStringLiteral("TextHelp"));
    // Needs the direction set above, as it decides the manual's language.
    TextHelp->setHtml(helpHtml(viewCaptions, layoutDirection()));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TextHelp);
}

// The browser is the timer's context, so a pending scroll is dropped if it is destroyed.
void TFormHelp::scrollToChapter(const QString &chapter)
{
    // Scrolled once shown, when the text has its width and so its height.
    QTimer::singleShot(0, TextHelp, [browser = TextHelp, chapter] { browser->scrollToAnchor(chapter); });
}

} // namespace velmora
