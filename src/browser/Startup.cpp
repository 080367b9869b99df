#include "Startup.h"

#include "MainWindow.h"
#include "VerseTextWindow.h"
#include "analysis/LetterCountWindow.h"
#include "layout19/NineteenLayoutWindow.h"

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

} // namespace velmora
