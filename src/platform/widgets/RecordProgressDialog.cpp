#include "RecordProgressDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <vector>

namespace velmora {

namespace {

constexpr qint64 kEventIntervalMs = 100; // ten repaints a second
constexpr int kRecordsBetweenClockReads = 256;

// The dialogs alive now, so that a message box can close them first. Only
// the interface thread makes them.
std::vector<RecordProgressDialog *> &liveDialogs()
{
    static std::vector<RecordProgressDialog *> dialogs;
    return dialogs;
}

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
    // QProgressDialog starts its own four-second show timer when it is made;
    // reset() stops it, so the dialog can never open by itself later (over
    // the message that ends the export, say).
    m_dialog->reset();
    m_dialog->hide();
    m_sinceStart.start();
    m_sinceEvents.start();
    liveDialogs().push_back(this);
}

RecordProgressDialog::~RecordProgressDialog()
{
    std::erase(liveDialogs(), this);
    delete m_dialog.data();
}

void RecordProgressDialog::close()
{
    m_closed = true;
    delete m_dialog.data();
}

void RecordProgressDialog::closeAll()
{
    for (RecordProgressDialog *dialog : liveDialogs())
        dialog->close();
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
    return QCoreApplication::translate("RecordProgressDialog", "الصفوف المكتوبة في الملف: %1 من %2")
        .arg(done)
        .arg(total);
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
    if (m_closed)
        return;
    if (!m_dialog) {
        // Destroyed with its parent window: the walk has no one to show to.
        m_cancelled = true;
        return;
    }
    if (!m_dialog->isVisible() && m_sinceStart.elapsed() >= kShowAfterMs)
        m_dialog->show();
    m_dialog->setMaximum(std::max(total, 1));
    m_dialog->setValue(std::min(done, std::max(total, 1)));
    m_dialog->setLabelText(m_writing ? writtenText(done, total) : doneText(done, total));
    // Once the last record is taken there is nothing left to cancel.
    if (QPushButton *cancel = m_dialog->findChild<QPushButton *>())
        cancel->setEnabled(done < total);
    // Input reaches the windows only once the modal dialog guards them.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    m_sinceEvents.start();
    // A cancel that comes when every record is taken (Escape, say) is too
    // late to stop anything, so it is not reported.
    if (m_dialog && m_dialog->wasCanceled() && done < total)
        m_cancelled = true;
}

} // namespace velmora
