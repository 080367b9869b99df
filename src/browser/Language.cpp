#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace velmora {

std::optional<Language> languageFromCode(const QString &code)
{
    if (code == QLatin1String("ar"))
        return Language::Arabic;
    if (code == QLatin1String("en"))
        return Language::English;
    if (code == QLatin1String("fr"))
        return Language::French;
    return std::nullopt;
}

QString languageCode(Language language)
{
    switch (language) {
    case Language::English: return QStringLiteral("en");
    case Language::French: return QStringLiteral("fr");
    case Language::Arabic: break;
    }
    return QStringLiteral("ar");
}

Language chooseLanguage(const std::optional<Language> &asked, const QLocale &system)
{
    if (asked)
        return *asked;
    switch (system.language()) {
    case QLocale::English: return Language::English;
    case QLocale::French: return Language::French;
    default: return Language::Arabic;
    }
}

Qt::LayoutDirection layoutDirectionFor(Language language)
{
    return language == Language::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
}

namespace {
Language g_language = Language::Arabic;
}

namespace {

// Removes `translator` from the application and deletes it.
void drop(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

bool applyLanguage(Language language)
{
    // The program's translator and Qt's own, for the life of the process;
    // a later call replaces them.
    static QTranslator *translator = nullptr;
    static QTranslator *qtTranslator = nullptr;
    drop(translator);
    drop(qtTranslator);
    g_language = Language::Arabic;
    if (language == Language::Arabic)
        return true;
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(QStringLiteral(":/i18n/velmora_%1.qm").arg(languageCode(language))))
        return false;
    QCoreApplication::installTranslator(loaded.get());
    translator = loaded.release();
    g_language = language;
    // Qt's own texts (standard buttons, the folder dialog) come from the
    // system's Qt translations when they are installed, else stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + languageCode(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator = qt.release();
    }
    return true;
}

Language currentLanguage()
{
    return g_language;
}

Qt::LayoutDirection interfaceDirection()
{
    return layoutDirectionFor(g_language);
}

} // namespace velmora
