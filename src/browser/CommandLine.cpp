/*
 * Turns the program's arguments into ProgramOptions and produces the help text. Both entry points
 * fill a fresh parser through describeOptions, so the help lists the same options that are
 * accepted. Nothing is printed and the program is not ended here: mistakes leave as an Error, and
 * --help comes back as a flag.
 */
#include "CommandLine.h"

#include "platform/services/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace velmora {

namespace {

const QString kLang = QStringLiteral("lang");
const QString kCheckStart = QStringLiteral("check-start");
const QString kCorpus = QStringLiteral("corpus");

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "عرض إحصائيات حول مكونات نص القرآن الكريم"));
    parser.addHelpOption();
    parser.addOption({kLang, QCoreApplication::translate("CommandLine", "لغة الواجهة: ar أو en أو fr."),
                      QStringLiteral("ar|en|fr")});
    parser.addOption({kCorpus,
                      QCoreApplication::translate("CommandLine", "يفتح ملفات الجداول في المجلد DIR بدل Data/Dat."),
                      QStringLiteral("DIR")});
    parser.addOption(
        {kCheckStart,
         QCoreApplication::translate("CommandLine", "يبدأ البرنامج ثم يخرج، برمز الخروج 1 إذا ظهرت رسالة خطأ.")});
}

} // namespace

ProgramOptions readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // parse() only reports a failure, where process() would print the message and exit by itself.
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw Error(QCoreApplication::translate("CommandLine", "معامل غير متوقع: %1")
                        .arg(parser.positionalArguments().first()));

    ProgramOptions options;
    // addHelpOption registers this name. The option excuses nothing: a wrong --lang beside it
    // still throws.
    options.showHelp = parser.isSet(QStringLiteral("help"));
    options.checkStart = parser.isSet(kCheckStart);
    options.corpus = parser.value(kCorpus);
    if (parser.isSet(kLang)) {
        const QString code = parser.value(kLang);
        // An unknown code is refused rather than left empty, which would mean that no language was
        // asked for.
        options.language = languageFromCode(code);
        if (!options.language)
            throw Error(
                QCoreApplication::translate("CommandLine", "لغة غير معروفة: %1 (المتاح: ar و en و fr)").arg(code));
    }
    return options;
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    describeOptions(parser);
    return parser.helpText();
}

} // namespace velmora
