#pragma once

// A progress dialog that follows the current run of a WorkRunner: modal to
// its window, shown once the run has taken 100 ms, with the steps the work
// tells. Its cancel button, Escape or its title bar cancel that run; it
// closes when the run ends. The dialog deletes itself on close, so it is
// held only through a guarded pointer, and whichever ends first — the run
// or the dialog — the other is left alone.
//
// Interface thread only.

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace velmora {

class WorkRunner;

// Opens the dialog for the run `runner` has just started; `cancelText`
// labels its cancel button. Returns the dialog (null once it is gone).
QPointer<QProgressDialog> followWithProgressDialog(WorkRunner &runner, QWidget *window, const QString &label,
                                                   const QString &cancelText);

} // namespace velmora
