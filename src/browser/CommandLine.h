#pragma once

#include "Language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// What the command line asks of the program.
struct ProgramOptions
{
    std::optional<Language> language; // --lang ar|en|fr; none: the locale's
    bool checkStart = false;          // --check-start
    bool showHelp = false;            // --help
    QString corpus;                   // --corpus DIR; empty: Data/Dat
};

// Reads the arguments (the program's name first). A wrong option or value
// is an Error whose message says what was wrong.
ProgramOptions readCommandLine(const QStringList &arguments);

// The text of --help, in the interface language installed when it is asked.
QString commandLineHelp();

} // namespace velmora
