#pragma once

#include <memory>

namespace velmora {

class TFormExport;
class TFormQuranText;
class TFormSGridHarf2;
class TFormH19;

// The four windows of the program, created once at start-up in this order
// and released in the reverse order: the main window, which owns the
// tables, goes last.
struct ProgramWindows
{
    ProgramWindows();
    ProgramWindows(ProgramWindows &&) noexcept;
    ~ProgramWindows();

    std::unique_ptr<TFormExport> formExport;
    std::unique_ptr<TFormQuranText> formQuranText;
    std::unique_ptr<TFormSGridHarf2> formSGridHarf2;
    std::unique_ptr<TFormH19> formH19;
};

// Creates the main window (which loads the tables in its creation
// handler), then the verse text, analysis and layout windows, hidden, and
// wires the main window to show them modally.
ProgramWindows createWindows();

} // namespace velmora
