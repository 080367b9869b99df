// A tool for looking at the finding tools: starts the program on a program
// folder, opens the filter bar on the letter view with a filter, drills down
// from a cell of the per-sura table, and writes a picture of each.
// Usage: browser_grab_finding PROGRAM_FOLDER OUT_FOLDER [ar|en|fr] (the interface language,
// Arabic when left out)

#include "browser/FilterBar.h"
#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/MessageBoxHandler.h"

#include "GrabPicture.h"
#include "PictureTool.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

using velmora::pictures::control;
using velmora::pictures::save;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::optional<QString> started = velmora::pictures::startPictureTool(argc, argv, "browser_grab_finding");
    if (!started)
        return 2;
    const QString &out = *started;
    velmora::MessageBoxHandler boxes;
    velmora::setMessageHandler(&boxes);

    velmora::ProgramWindows windows = velmora::createWindows();
    velmora::TFormExport &form = *windows.formExport;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "the window was not exposed\n");

    // The per-sura table at start; a double-click on sura 50, letter ق (21st).
    form.store.ClientDataSet1.setRecNo(50);
    save(form, out + QStringLiteral("finding-start.png"));
    const int qaf = form.store.ClientDataSet1.fieldIndex(QStringLiteral("ق"));
    std::printf("cell sura 50, ق: %d\n", form.store.ClientDataSet1.integerAt(49, qaf));
    auto *filterBar = control<velmora::FilterBar>(form, "FilterBar1");
    // Drill-downs and the bar compute their filters away from the window.
    const auto settle = [filterBar] {
        if (!QTest::qWaitFor([filterBar] { return !filterBar->filterRunning(); }, 60000))
            std::fprintf(stderr, "the filter was not done within a minute\n");
    };
    form.DBGrid1DblClick(49, qaf);
    settle();
    std::printf("after drill-down: view %d, %d rows\n", velmora::viewIndex(form.currentView()),
                form.DataSource1.dataSet()->recordCount());
    save(form, out + QStringLiteral("finding-drilldown.png"));

    form.goBack();
    form.openFilterBar();
    filterBar->fieldBox->setCurrentText(QStringLiteral("SORANO"));
    filterBar->valueEdit->setText(QStringLiteral("50"));
    form.applyFilterBar();
    settle();
    save(form, out + QStringLiteral("finding-filterbar-persura.png"));
    form.clearFilter();

    // The letter view with a free expression.
    form.drillDownSuraLetter(50, 21);
    settle();
    form.openFilterBar();
    filterBar->expressionEdit->setText(QStringLiteral("SORANO = 50 and HARF in ('ق', 'ن') and AIANO <= 3"));
    form.applyFilterBar();
    settle();
    save(form, out + QStringLiteral("finding-filterbar-expression.png"));

    // The box that says how to write a verse to go to.
    QTimer::singleShot(200, [&out] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            save(*box, out + QStringLiteral("finding-goto-message.png"));
            box->close();
        }
    });
    form.goToVerse(QStringLiteral("?"));
    return 0;
}
