#pragma once

// The claim checker's and the comparison's work, run away from the window:
// its button disabled meanwhile, a progress dialog after 100 ms, and the
// answer shown on the window once the work ends.

#include "platform/services/Messages.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>

#include <exception>
#include <utility>

namespace velmora::claims {

// Waits for `future` and hands its result to `show`; the worker's failure
// is thrown again as itself, not wrapped.
template <class T, class Show> void showFinished(QFuture<T> future, const Show &show)
{
    try {
        future.waitForFinished();
        if (future.resultCount() > 0)
            show(future.result());
    } catch (const QUnhandledException &failure) {
        if (failure.exception())
            std::rethrow_exception(failure.exception());
        throw;
    }
}

// Runs `show` on the result of `future` once it is done, a failure shown
// in a message box. With `wait`, at once (the tests); otherwise `button`
// is disabled until the work ends, and a progress dialog with `label`
// follows the work's progress. A dialog with a `cancelText` button cancels
// the work, and a cancelled work shows nothing.
template <class T, class Show>
void watchWork(QWidget *window, QPushButton *button, QFuture<T> future, const QString &label, const QString &cancelText,
               Show show, bool wait)
{
    if (wait) {
        runGuarded([&] { showFinished(future, show); });
        return;
    }
    auto *dialog = new QProgressDialog(label, cancelText, 0, 0, window);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(100);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *watcher = new QFutureWatcher<T>(window);
    QObject::connect(watcher, &QFutureWatcherBase::progressRangeChanged, dialog, &QProgressDialog::setRange);
    QObject::connect(watcher, &QFutureWatcherBase::progressValueChanged, dialog, &QProgressDialog::setValue);
    if (!cancelText.isEmpty())
        QObject::connect(dialog, &QProgressDialog::canceled, watcher, &QFutureWatcherBase::cancel);
    QObject::connect(watcher, &QFutureWatcherBase::finished, window,
                     [watcher, dialog, button, future, show = std::move(show)] {
                         // Closing a progress dialog emits canceled(): whether the
                         // user cancelled is read first, and the dialog let go of
                         // the work.
                         const bool canceled = watcher->isCanceled();
                         QObject::disconnect(dialog, nullptr, watcher, nullptr);
                         dialog->close();
                         watcher->deleteLater();
                         button->setEnabled(true);
                         if (!canceled)
                             runGuarded([&] { showFinished(future, show); });
                     });
    button->setEnabled(false);
    watcher->setFuture(future);
}

} // namespace velmora::claims
