#pragma once

#include <QMetaObject>
#include <QString>

#include <memory>

namespace velmora {

class TFormExport;
class TFormQuranText;
class TFormSGridHarf2;
class TFormH19;

// The four windows of the program, created once at start-up in this order
// and released in the reverse order: the main window, which owns the
// tables, goes last. When the main window opens another corpus, the three
// secondary windows are made afresh on it, as at start-up.
struct ProgramWindows
{
    ProgramWindows();
    ProgramWindows(ProgramWindows &&other) noexcept;
    ProgramWindows &operator=(ProgramWindows &&) = delete;
    ~ProgramWindows();

    std::unique_ptr<TFormExport> formExport;
    std::unique_ptr<TFormQuranText> formQuranText;
    std::unique_ptr<TFormSGridHarf2> formSGridHarf2;
    std::unique_ptr<TFormH19> formH19;

    // Creates the verse text, analysis and layout windows on the main
    // window's tables, hidden, replacing any made before.
    void createSecondaryWindows();

private:
    friend ProgramWindows createWindows(const QString &corpusFolder);
    // Points the main window's calls of the secondary windows and its
    // corpusOpened() at this object.
    void wire();
    QMetaObject::Connection m_reopened;
};

// Creates the main window (which loads the tables of `corpusFolder`, by
// default Data/Dat, in its creation handler), then the verse text, analysis
// and layout windows, hidden, and wires the main window to show them
// modally.
ProgramWindows createWindows(const QString &corpusFolder = QString());

struct ProgramOptions;

// Creates the windows, shows the main window and runs the event loop until
// it is closed; returns the loop's exit code. With options.checkStart the
// boxes go to the standard error, and the program quits once started:
// 0, or 1 when an error box was shown. Needs the QApplication.
int runProgram(const ProgramOptions &options);

} // namespace velmora
