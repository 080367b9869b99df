#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace velmora {

// The languages of the interface. Arabic is the source language: its texts
// are the ones in the code, so it needs no translation file.
enum class Language { Arabic, English, French };

// "ar", "en" or "fr"; anything else is no language.
std::optional<Language> languageFromCode(const QString &code);
QString languageCode(Language language);

// The language asked for on the command line (a code, or empty for none),
// else the one of the system locale when it is English or French, else
// Arabic (an Arabic, unset or other locale).
Language chooseLanguage(const std::optional<Language> &asked, const QLocale &system);

// Left to right for English and French, right to left for Arabic.
Qt::LayoutDirection layoutDirectionFor(Language language);

// Installs the translation of `language` (built into the program) into the
// running application, with Qt's own translation when the system has it.
// Returns false when the program's could not be loaded; the interface then
// stays in Arabic.
bool applyLanguage(Language language);

// The language applied last (Arabic before any), and the direction the
// windows lay themselves out in for it. The windows set it themselves; the
// application-wide direction keeps Qt's default, which the Arabic windows
// have always been drawn with.
Language currentLanguage();
Qt::LayoutDirection interfaceDirection();

} // namespace velmora
