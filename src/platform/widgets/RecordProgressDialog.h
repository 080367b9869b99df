#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace velmora {

// The progress of a long walk over records run on the interface thread (an
// export): told of every record, it opens a modal dialog once the walk has
// taken half a second, shows the records done and a cancel button, and
// lets the event loop run a few times a second so every window repaints.
// Until the dialog shows, user input waits, so nothing can change the table
// under the walk. Cancel is offered only while records remain; the dialog
// closes before any message box opens (closeAll), so a box never hides
// behind it and it never opens over a box.
class RecordProgressDialog
{
public:
    RecordProgressDialog(QWidget *parent, const QString &title);
    ~RecordProgressDialog();
    RecordProgressDialog(const RecordProgressDialog &) = delete;
    RecordProgressDialog &operator=(const RecordProgressDialog &) = delete;

    // Record `done` of `total` was taken; false once the user cancelled.
    bool recordDone(int done, int total);
    // Row `done` of `total` was written to the file, once the records are
    // all taken; the same as recordDone, with the label of rows written.
    bool rowWritten(int done, int total);
    bool wasCancelled() const;
    // Closes the dialog for good: the walk goes on without it.
    void close();
    // Closes every open progress dialog; called before a message box shows.
    static void closeAll();

    // The label for `done` of `total` records.
    static QString doneText(int done, int total);
    // The label for `done` of `total` rows written to the file.
    static QString writtenText(int done, int total);

    static constexpr int kShowAfterMs = 500;

private:
    void update(int done, int total);

    QPointer<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceEvents;
    bool m_cancelled = false;
    bool m_writing = false; // rows written, no longer records taken
    bool m_closed = false;  // closed before the walk ended: nothing more to show
};

} // namespace velmora
