// A tool for looking at the letter-count window (loaded, then with its
// column sums), its export progress window and the nineteen-letter layout
// window, in the language given, at their default sizes.
// Usage: analysis_grab PROGRAM_FOLDER OUT_FOLDER [ar|en|fr] (Arabic when left out)

#include "analysis/ExportProgressWindow.h"
#include "analysis/LetterCountWindow.h"
#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "layout19/NineteenLayoutWindow.h"
#include "platform/spreadsheet/ProgressObserver.h"
#include "platform/widgets/MessageBoxHandler.h"

#include "GrabPicture.h"
#include "PictureTool.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::optional<QString> started = velmora::pictures::startPictureTool(argc, argv, "analysis_grab");
    if (!started)
        return 2;
    const QString out = *started;
    velmora::MessageBoxHandler boxes;
    velmora::setMessageHandler(&boxes);

    velmora::ProgramWindows windows = velmora::createWindows();
    velmora::TFormSGridHarf2 &analysis = *windows.formSGridHarf2;
    analysis.show();
    (void)QTest::qWaitForWindowExposed(&analysis);
    analysis.Button2->click();
    velmora::pictures::save(analysis, out + QStringLiteral("analysis-window.png"));
    analysis.Button1->click();
    velmora::pictures::save(analysis, out + QStringLiteral("analysis-window-sums.png"));

    auto *progress = dynamic_cast<velmora::ExportProgressWindow *>(velmora::spreadsheet::progressObserver());
    if (progress) {
        progress->shown(QString());
        progress->cellsWritten(3306);
        (void)QTest::qWaitForWindowExposed(progress);
        velmora::pictures::save(*progress, out + QStringLiteral("export-progress.png"));
        progress->closed();
    }
    analysis.hide();

    velmora::TFormH19 &layout = *windows.formH19;
    layout.show();
    (void)QTest::qWaitForWindowExposed(&layout);
    layout.Button22Click();
    velmora::pictures::save(layout, out + QStringLiteral("layout-window.png"));
    velmora::setMessageHandler(nullptr);
    return 0;
}
