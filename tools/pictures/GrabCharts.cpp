// A tool for looking at the charts: starts the program on a program folder,
// opens the charts window from the main menu, writes a picture of each tab
// and exports each chart as PNG and SVG into the folder's Data/Out, in
// Arabic or in the language given (en, fr).
// Usage: charts_grab PROGRAM_FOLDER OUT_FOLDER [LANGUAGE]

#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "charts/ChartsWindow.h"
#include "charts/SuraPicker.h"
#include "platform/services/Messages.h"

#include "GrabPicture.h"
#include "PictureTool.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

using velmora::pictures::choose;
using velmora::pictures::control;
using velmora::pictures::save;

// The program's messages printed instead of shown, so nothing waits.
struct PrintedMessages : velmora::MessageHandler
{
    void showMessage(const QString &text) override { std::printf("message: %s\n", qPrintable(text)); }
    void showError(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::optional<QString> started = velmora::pictures::startPictureTool(argc, argv, "charts_grab");
    if (!started)
        return 2;
    const QString &out = *started;
    PrintedMessages boxes;
    velmora::setMessageHandler(&boxes);

    velmora::ProgramWindows windows = velmora::createWindows();
    windows.formExport->show();
    (void)QTest::qWaitForWindowExposed(windows.formExport.get());

    QElapsedTimer timer;
    timer.start();
    control<QAction>(*windows.formExport, "ChartsMenuItem")->trigger();
    auto *charts = control<velmora::TFormCharts>(*windows.formExport, "FormCharts");
    (void)QTest::qWaitForWindowExposed(charts);
    QApplication::processEvents();
    std::printf("charts window shown in %lld ms\n", timer.elapsed());
    save(*windows.formExport, out + QStringLiteral("main.png"));

    auto *pages = control<QTabWidget>(*charts, "pages");
    const char *const names[] = {"letters", "heatmap", "sizes"};
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        save(*charts, out + QStringLiteral("charts-%1.png").arg(QLatin1String(names[page])));
        for (velmora::PictureFormat format : {velmora::PictureFormat::Png, velmora::PictureFormat::Svg}) {
            const QString file = charts->exportShownChart(format);
            std::printf("exported %s\n", qPrintable(file));
        }
    }

    // The other choices of each tab.
    pages->setCurrentIndex(velmora::TFormCharts::LettersPage);
    control<velmora::SuraPicker>(*charts, "firstSelection")->select(velmora::meccanSuras(charts->corpus()));
    control<QCheckBox>(*charts, "compareBox")->setChecked(true);
    control<velmora::SuraPicker>(*charts, "secondSelection")->select(velmora::medinanSuras(charts->corpus()));
    choose(*charts, "letterOrderBox", velmora::LetterOrdering::ByCount);
    save(*charts, out + QStringLiteral("charts-letters-compared.png"));
    pages->setCurrentIndex(velmora::TFormCharts::HeatMapPage);
    choose(*charts, "heatOrderBox", velmora::SuraOrdering::Revelation);
    choose(*charts, "heatValueBox", velmora::HeatValue::Share);
    save(*charts, out + QStringLiteral("charts-heatmap-shares.png"));
    std::printf("exported %s\n", qPrintable(charts->exportShownChart(velmora::PictureFormat::Png)));
    pages->setCurrentIndex(velmora::TFormCharts::SizesPage);
    choose(*charts, "sizeStyleBox", velmora::TFormCharts::SizeStyle::Line);
    choose(*charts, "sizeOrderBox", velmora::SuraOrdering::Revelation);
    choose(*charts, "sizeMeasureBox", velmora::SuraMeasure::Verses);
    save(*charts, out + QStringLiteral("charts-sizes-line.png"));
    velmora::setMessageHandler(nullptr);
    return 0;
}
