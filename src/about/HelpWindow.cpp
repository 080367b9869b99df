#include "HelpWindow.h"

#include "HelpText.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmora {

TFormHelp::TFormHelp(const QStringList &viewCaptions, QWidget *parent)
    : QDialog(parent)
    , TextHelp(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("إعانة البرنامج"));
    setLayoutDirection(Qt::RightToLeft);
    resize(760, 640);
    TextHelp->setObjectName(QStringLiteral("TextHelp"));
    TextHelp->setHtml(helpHtml(viewCaptions));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TextHelp);
}

} // namespace velmora
