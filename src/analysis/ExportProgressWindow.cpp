#include "ExportProgressWindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr qint64 kPaintIntervalMs = 40;
// The name of the spreadsheet engine the window stands in for: a product's
// name, the same in every language.
const QString kTitle = QStringLiteral("Dorvane Export Engine");

} // namespace

ExportProgressWindow::ExportProgressWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_countLabel(new QLabel(this))
{
    setWindowTitle(kTitle);
    setLayoutDirection(Qt::LeftToRight);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_countLabel);
    m_countLabel->setMinimumWidth(260);
    m_countLabel->setText(countText());
}

QString ExportProgressWindow::countText() const
{
    return tr("Cells filled: %1").arg(m_count);
}

void ExportProgressWindow::shown(const QString &caption)
{
    // Before the writer names it, the window keeps its own title.
    setWindowTitle(caption.isEmpty() ? kTitle : caption);
    m_count = 0;
    m_countLabel->setText(countText());
    show();
    raise();
    repaint();
    m_sincePaint.start();
}

void ExportProgressWindow::cellsWritten(int count)
{
    m_count = count;
    m_countLabel->setText(countText());
    if (isVisible() && (!m_sincePaint.isValid() || m_sincePaint.elapsed() >= kPaintIntervalMs)) {
        m_countLabel->repaint();
        m_sincePaint.start();
    }
}

void ExportProgressWindow::closed()
{
    hide();
}

} // namespace velmora
