#pragma once

// The claim checker's and the comparison's work, run by the window's
// WorkRunner: a progress dialog that can cancel it, and the answer shown on
// the window once the work ends (a failure in the error box). The work
// holds what it reads (the shared source, copies of the choices); `show`
// runs on the interface thread, only while the window and its runner live.
//
// Interface thread only.

#include "platform/concurrent/WorkRunner.h"
#include "platform/services/Messages.h"
#include "platform/widgets/WorkProgressDialog.h"

#include <QString>
#include <QWidget>

#include <utility>

namespace velmora::claims {

// Starts `work` on `runner`, then `show`s its answer. With `wait` the
// answer is shown before this returns, and no dialog opens (the tests).
template <class Work, class Show>
void runWithProgress(WorkRunner &runner, QWidget *window, Work work, const QString &label, const QString &cancelText,
                     Show show, bool wait)
{
    runner.start(std::move(work),
                 [show = std::move(show)](auto outcome) mutable { runGuarded([&] { show(outcome.take()); }); });
    if (wait)
        runner.wait();
    else
        followWithProgressDialog(runner, window, label, cancelText);
}

} // namespace velmora::claims
