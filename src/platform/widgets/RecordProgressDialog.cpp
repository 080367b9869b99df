#include "RecordProgressDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

constexpr qint64 kEventIntervalMs = 100; // ten repaints a second
constexpr int kRecordsBetweenClockReads = 256;

} // namespace

RecordProgressDialog::RecordProgressDialog(QWidget *parent, const QString &title)
    : m_dialog(new QProgressDialog(parent))
{
    m_dialog->setWindowTitle(title);
    m_dialog->setCancelButtonText(QCoreApplication::translate("RecordProgressDialog", "إلغاء"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // Shown by this class, not by the dialog's own timer, which would fire
    // only when the event loop runs.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_dialog->setMinimumWidth(360);
    m_dialog->hide();
    m_sinceStart.start();
    m_sinceEvents.start();
}

RecordProgressDialog::~RecordProgressDialog()
{
    delete m_dialog.data();
}

QString RecordProgressDialog::doneText(int done, int total)
{
    return QCoreApplication::translate("RecordProgressDialog", "السجلات المنجزة: %1 من %2").arg(done).arg(total);
}

bool RecordProgressDialog::recordDone(int done, int total)
{
    // The clock is read every few hundred records, and always on the first
    // and the last, so the walk pays almost nothing per record.
    if (done != 1 && done != total && done % kRecordsBetweenClockReads != 0)
        return !m_cancelled;
    if (done == 1 || m_sinceEvents.elapsed() >= kEventIntervalMs)
        update(done, total);
    return !m_cancelled;
}

QString RecordProgressDialog::writtenText(int done, int total)
{
    return QCoreApplication::translate("RecordProgressDialog", "الصفوف المكتوبة في الملف: %1 من %2").arg(done).arg(total);
}

bool RecordProgressDialog::rowWritten(int done, int total)
{
    m_writing = true;
    return recordDone(done, total);
}

bool RecordProgressDialog::wasCancelled() const
{
    return m_cancelled;
}

void RecordProgressDialog::update(int done, int total)
{
    if (!m_dialog) {
        m_cancelled = true;
        return;
    }
    if (!m_dialog->isVisible() && m_sinceStart.elapsed() >= kShowAfterMs)
        m_dialog->show();
    m_dialog->setMaximum(std::max(total, 1));
    m_dialog->setValue(std::min(done, std::max(total, 1)));
    m_dialog->setLabelText(m_writing ? writtenText(done, total) : doneText(done, total));
    // Input reaches the windows only once the modal dialog guards them.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
    m_sinceEvents.start();
    if (m_dialog && m_dialog->wasCanceled())
        m_cancelled = true;
}

} // namespace velmora
