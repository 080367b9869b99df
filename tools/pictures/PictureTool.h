#pragma once

#include "browser/Fonts.h"
#include "browser/Language.h"
#include "platform/services/Messages.h"
#include "platform/services/ProgramFolder.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <optional>

namespace velmora::pictures {

// The start every picture tool shares. Its arguments are
// PROGRAM_FOLDER OUT_FOLDER [ar|en|fr]: applies the interface language
// (Arabic when left out) and the program's fonts, and points the program at
// PROGRAM_FOLDER. Returns OUT_FOLDER with a trailing '/', or nothing after
// saying why on the console.
inline std::optional<QString> startPictureTool(int argc, char **argv, const char *name)
{
    const std::optional<Language> language = argc == 4 ? languageFromCode(QString::fromLocal8Bit(argv[3]))
                                                       : Language::Arabic;
    if ((argc != 3 && argc != 4) || !language) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUT_FOLDER [ar|en|fr]\n", name);
        return std::nullopt;
    }
    if (!applyLanguage(*language)) {
        std::fprintf(stderr, "the translation could not be loaded\n");
        return std::nullopt;
    }
    QApplication::setApplicationName(kApplicationTitle);
    installFontSubstitutions();
    setProgramFolder(QString::fromLocal8Bit(argv[1]));
    return QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
}

} // namespace velmora::pictures
