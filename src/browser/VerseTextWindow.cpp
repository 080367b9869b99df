/*
 * Writes the verse table out as plain text and shows it in a read-only, right-to-left dialog. The
 * constructor sets up the box and then calls FormCreate(), which walks the table once through
 * verseWindowText() and verseLine(). ShowModal() reads nothing again, so later changes to the
 * table don't appear in an existing window.
 */
#include "VerseTextWindow.h"

#include "platform/services/Messages.h"
#include "platform/table/Table.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Sized in pixels, not points, so the size doesn't follow the screen's DPI.
QFont tahoma(int pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// LINENO 8, SORANO 2 and AIANO 1 give "8  2  1  " and then the verse text.
QString verseLine(Table &verses)
{
    const QString gap(2, QLatin1Char(' '));
    return QString::number(verses.fieldByName(QStringLiteral("LINENO")).asInteger()) + gap
        + QString::number(verses.fieldByName(QStringLiteral("SORANO")).asInteger()) + gap
        + QString::number(verses.fieldByName(QStringLiteral("AIANO")).asInteger()) + gap
        + verses.fieldByName(QStringLiteral("AIATANZIL")).asString();
}

QString verseWindowText(Table *verses)
{
    if (!verses || !verses->isActive())
        return {};
    QString text;
    verses->first();
    bool firstLine = true;
    // The count is tested as well as eof(), so a table without records never reaches verseLine().
    while (!verses->eof() && verses->recordCount() > 0) {
        // The break goes before each line but the first: three records give two breaks and no
        // empty last line.
        if (!firstLine)
            text += QLatin1Char('\n');
        text += verseLine(*verses);
        firstLine = false;
        verses->next();
    }
    return text;
}

TFormQuranText::TFormQuranText(Table *verses, QWidget *parent)
    : QDialog(parent)
    , RichEditQuranText(new QTextEdit(this))
    , m_verses(verses)
{
    setWindowTitle(tr("FormQuranText")); // the window's name, kept as its caption in Arabic
    setFont(tahoma(11));
    setMinimumSize(320, 240);
    resize(731, 648);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEditQuranText);

    RichEditQuranText->setLayoutDirection(Qt::RightToLeft);
    RichEditQuranText->setReadOnly(true);
    RichEditQuranText->setAcceptRichText(false);
    RichEditQuranText->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEditQuranText->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEditQuranText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEditQuranText->setFont(tahoma(19));
    // The direction is set on the document too, as its default for every paragraph, and before
    // FormCreate() puts the text in.
    QTextOption option = RichEditQuranText->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    RichEditQuranText->document()->setDefaultTextOption(option);

    FormCreate();
}

void TFormQuranText::FormCreate()
{
    runGuarded([this] {
        // Built whole and set once: six thousand lines appended one by one
        // would lay the document out six thousand times.
        RichEditQuranText->setPlainText(verseWindowText(m_verses));
    });
}

void TFormQuranText::ShowModal()
{
    // Blocks in its own event loop until the dialog is closed.
    exec();
}

} // namespace velmora
