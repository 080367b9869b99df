// The main window's morphology view. Its table is large and most sessions
// never look at it, so it is not read with the corpus: the first time the
// view is shown the file is read on a worker (the window stays live, a
// progress dialog offers to cancel once the reading takes a while), then the
// table is bound. A corpus without the file, or with a damaged one, keeps
// every other table; the view then says why it is empty.

#include "MainWindow.h"

#include "corpus/MorphologyFile.h"
#include "platform/services/Messages.h"
#include "platform/table/TableData.h"
#include "platform/widgets/WorkProgressDialog.h"

#include <QLabel>
#include <QProgressDialog>

namespace velmora {

void TFormExport::showMorphology()
{
    if (Table *table = store.MorphologyCDS.get()) {
        setLabel2(viewLabelCaption(View::Morphology));
        bindView(table);
        return;
    }
    // Nothing else shows under the morphology caption while it loads or
    // when it cannot.
    bindView(nullptr);
    const QString loading = tr("%1 — %2").arg(viewLabelCaption(View::Morphology), tr("جارٍ تحميل الجدول…"));
    if (m_morphologyLoad.isRunning()) {
        showMorphologyNote(loading, QString());
        return;
    }
    m_morphologyNote.clear();
    showMorphologyNote(loading, QString());
    m_morphologyLoad.start(
        [folder = store.tableFolder](const WorkControl &) { return readMorphologyRows(folder); },
        [this](WorkOutcome<std::shared_ptr<const TableFileRows>> outcome) { morphologyRead(std::move(outcome)); });
    const QPointer<QProgressDialog> dialog = followWithProgressDialog(m_morphologyLoad, this,
                                                                      tr("تحميل جدول صرف الكلمات…"), tr("إلغاء"));
    if (dialog) {
        connect(dialog, &QProgressDialog::canceled, this, [this] {
            if (!store.MorphologyCDS && m_currentView == View::Morphology)
                showMorphologyNote(tr("أُلغي تحميل جدول صرف الكلمات؛ اختر العرض مرة أخرى لتحميله"), QString());
        });
    }
}

void TFormExport::morphologyRead(WorkOutcome<std::shared_ptr<const TableFileRows>> outcome)
{
    runGuarded([&] {
        std::shared_ptr<const TableFileRows> rows;
        try {
            rows = outcome.take();
        } catch (const MorphologyMissingError &error) {
            // Not a fault: a profile may come without the table.
            m_morphologyNote =
                tr("هذه المدونة ليس فيها جدول صرف الكلمات: الملف %1 غير موجود").arg(morphologyFileName());
            m_morphologyNoteDetails = error.message();
            if (m_currentView == View::Morphology)
                showMorphologyNote(m_morphologyNote, m_morphologyNoteDetails);
            return;
        } catch (const Error &error) {
            m_morphologyNote = tr("تعذر تحميل جدول صرف الكلمات من الملف %1").arg(morphologyFileName());
            m_morphologyNoteDetails = error.message();
            if (m_currentView == View::Morphology)
                showMorphologyNote(m_morphologyNote, m_morphologyNoteDetails);
            throw;
        }
        store.MorphologyCDS = morphologyTableFrom(*rows);
        m_morphologyNote.clear();
        m_morphologyNoteDetails.clear();
        if (m_currentView == View::Morphology) {
            Label2->setToolTip(QString());
            showMorphology();
        }
    });
}

void TFormExport::showMorphologyNote(const QString &note, const QString &details)
{
    // The note alone when it says why the view is empty: with the caption
    // it would not fit above the grid.
    setLabel2(note);
    Label2->setToolTip(details);
}

} // namespace velmora
