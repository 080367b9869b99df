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

#include <cstdio>
#include <cstdlib>

namespace velmora {

ProgramWindows::ProgramWindows() = default;

ProgramWindows::ProgramWindows(ProgramWindows &&other) noexcept
    : formExport(std::move(other.formExport))
    , formQuranText(std::move(other.formQuranText))
    , formSGridHarf2(std::move(other.formSGridHarf2))
    , formH19(std::move(other.formH19))
{
    QObject::disconnect(other.m_reopened);
    if (formExport)
        wire();
}

ProgramWindows::~ProgramWindows()
{
    QObject::disconnect(m_reopened);
    formH19.reset();
    formSGridHarf2.reset();
    formQuranText.reset();
    formExport.reset();
}

void ProgramWindows::createSecondaryWindows()
{
    formH19.reset();
    formSGridHarf2.reset();
    formQuranText.reset();
    CorpusStore &store = formExport->store;
    formQuranText = std::make_unique<TFormQuranText>(store.QuranCDS.get());
    formSGridHarf2 = std::make_unique<TFormSGridHarf2>(store);
    formH19 = std::make_unique<TFormH19>(store);
}

void ProgramWindows::wire()
{
    // The calls go through this object, so they reach the windows made
    // afresh after another corpus was opened.
    formExport->setSecondaryWindows({
        [this] { formQuranText->ShowModal(); },
        [this] { formSGridHarf2->ShowModal(); },
        [this] { formH19->ShowModal(); },
    });
    QObject::disconnect(m_reopened);
    m_reopened = QObject::connect(formExport.get(), &TFormExport::corpusOpened, formExport.get(),
                                  [this] { createSecondaryWindows(); });
}

ProgramWindows createWindows(const QString &corpusFolder)
{
    ProgramWindows windows;
    windows.formExport = std::make_unique<TFormExport>(corpusFolder, nullptr);
    windows.createSecondaryWindows();
    windows.wire();
    return windows;
}

int runProgram(const ProgramOptions &options)
{
    MessageBoxHandler boxes;
    StartupCheck check;
    MessageHandler *const handler = options.checkStart ? static_cast<MessageHandler *>(&check) : &boxes;
    MessageHandler *const previous = setMessageHandler(handler);

    ProgramWindows windows = createWindows(options.corpus);
    windows.formExport->show();
    if (options.checkStart)
        QTimer::singleShot(0, [&check] { QCoreApplication::exit(check.errorCount() == 0 ? 0 : 1); });
    const int result = QApplication::exec();

    setMessageHandler(previous);
    if (!options.checkStart) {
        // The windows are off the screen and nothing is left to write (an
        // export or a setting is complete when its handler ends). Freeing
        // the corpus row by row, then waiting for Qt's worker threads and
        // closing its connections took most of the time between the close
        // and the end of the process; the system takes the memory back at
        // once. The start-up check still ends the long way, so its runs
        // under the sanitizers see the whole teardown.
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}

} // namespace velmora
