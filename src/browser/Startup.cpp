#include "Startup.h"

#include "CommandLine.h"
#include "MainWindow.h"
#include "StartupCheck.h"
#include "VerseTextWindow.h"
#include "analysis/LetterCountWindow.h"
#include "layout19/NineteenLayoutWindow.h"
#include "platform/widgets/MessageBoxHandler.h"

#include <QApplication>
#include <QTimer>

namespace velmora {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows &&) noexcept = default;

ProgramWindows::~ProgramWindows()
{
    formH19.reset();
    formSGridHarf2.reset();
    formQuranText.reset();
    formExport.reset();
}

ProgramWindows createWindows()
{
    ProgramWindows windows;
    windows.formExport = std::make_unique<TFormExport>();
    CorpusStore &store = windows.formExport->store;
    windows.formQuranText = std::make_unique<TFormQuranText>(store.QuranCDS.get());
    windows.formSGridHarf2 = std::make_unique<TFormSGridHarf2>(store);
    windows.formH19 = std::make_unique<TFormH19>(store);

    TFormQuranText *quranText = windows.formQuranText.get();
    TFormSGridHarf2 *sGridHarf2 = windows.formSGridHarf2.get();
    TFormH19 *h19 = windows.formH19.get();
    windows.formExport->setSecondaryWindows({
        [quranText] { quranText->ShowModal(); },
        [sGridHarf2] { sGridHarf2->ShowModal(); },
        [h19] { h19->ShowModal(); },
    });
    return windows;
}

int runProgram(const ProgramOptions &options)
{
    MessageBoxHandler boxes;
    StartupCheck check;
    MessageHandler *const handler = options.checkStart ? static_cast<MessageHandler *>(&check) : &boxes;
    MessageHandler *const previous = setMessageHandler(handler);

    ProgramWindows windows = createWindows();
    windows.formExport->show();
    if (options.checkStart)
        QTimer::singleShot(0, [&check] { QCoreApplication::exit(check.errorCount() == 0 ? 0 : 1); });
    const int result = QApplication::exec();

    setMessageHandler(previous);
    return result;
}

} // namespace velmora
