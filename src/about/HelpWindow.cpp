/*
 * Shows the manual in a text browser, built once in the constructor from the captions given.
 */
#include "HelpWindow.h"

#include "HelpText.h"
#include "WindowDirection.h"

#include <QTextBrowser>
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
    // The direction must be set before this call, as it picks the manual's language layout.
    TextHelp->setHtml(helpHtml(viewCaptions, layoutDirection()));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TextHelp);
}

} // namespace velmora
