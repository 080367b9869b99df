/*
 * Links one run and its dialog by signals: canceled() goes to the run, progress and end come back.
 * The dialog is the context of every connection, so they all go when it is deleted.
 */
#include "WorkProgressDialog.h"

#include "platform/concurrent/WorkRunner.h"

#include <QProgressDialog>

namespace velmora {

QPointer<QProgressDialog> followWithProgressDialog(WorkRunner &runner, QWidget *window, const QString &label,
                                                   const QString &cancelText)
{
    // A range of 0 to 0 shows a busy bar until a positive total arrives.
    QPointer<QProgressDialog> dialog = new QProgressDialog(label, cancelText, 0, 0, window);
    dialog->setObjectName(QStringLiteral("WorkProgressDialog"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(100);
    // Reaching the last step must not hide the dialog before the run ends.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the dialog, by any means, emits canceled(): it cancels the
    // run it was opened for, and only while that run is still current.
    const CancelToken token = runner.token();
    QPointer<WorkRunner> owner = &runner;
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, [owner, token] {
        token.cancel();
        // A later run has another token and is left running.
        if (owner && owner->isRunning() && owner->token() == token)
            owner->cancel();
    });
    QObject::connect(&runner, &WorkRunner::progressChanged, dialog, [dialog](int done, int total) {
        if (!dialog || total <= 0)
            return;
        dialog->setRange(0, total);
        dialog->setValue(done);
    });
    QObject::connect(
        &runner, &WorkRunner::ended, dialog,
        [dialog] {
            if (!dialog)
                return;
            // close() emits canceled(), which must not cancel a run that has already ended.
            QObject::disconnect(dialog, &QProgressDialog::canceled, nullptr, nullptr);
            dialog->close();
        },
        Qt::SingleShotConnection);
    return dialog;
}

} // namespace velmora
