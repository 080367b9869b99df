/*
 * Splits a command line into global options, a command name and the rest, and words the replies to
 * errors. An ArgumentReader holds one cursor that next() and value() both advance, so an option's
 * value is never read again as an option. Faults in the arguments leave as UsageError, while
 * CommandReport writes messages to the error stream.
 */
#include "CommandArguments.h"

namespace velmora::query {

bool ArgumentReader::isHelp() const
{
    return current() == QLatin1String("--help") || current() == QLatin1String("-h");
}

QString ArgumentReader::value()
{
    // Checked before the cursor moves, so current() still names the option in the message.
    if (m_index + 1 >= m_arguments.size())
        throw UsageError(QueryTexts::tr("الخيار %1 يحتاج إلى قيمة").arg(current()));
    return m_arguments[++m_index];
}

qint64 ArgumentReader::numberValue(qint64 lowest)
{
    // Bound before value() advances the cursor; the reference stays on the option's own list
    // element.
    const QString &option = current();
    const QString text = value();
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    // Text that is empty, not a number or too large for 64 bits clears ok.
    if (!ok || n < lowest)
        throw UsageError(QueryTexts::tr("%1: «%2» ليس عددًا صحيحًا لا يقل عن %3").arg(option, text).arg(lowest));
    return n;
}

bool readGlobalOption(ArgumentReader &args, GlobalOptions &global)
{
    if (args.current() == QLatin1String("--corpus")) {
        global.corpus = args.value();
        if (global.corpus.isEmpty())
            throw UsageError(QueryTexts::tr("الخيار --corpus يحتاج إلى اسم مجلد غير فارغ"));
        return true;
    }
    if (args.current() == QLatin1String("--lang")) {
        const QString code = args.value();
        global.language = languageFromCode(code);
        if (!global.language)
            throw UsageError(QueryTexts::tr("--lang: لغة غير معروفة: %1 (المتاح: ar و en و fr)").arg(code));
        return true;
    }
    return false;
}

CommandLine splitCommandLine(const QStringList &arguments, const QStringList &commands)
{
    CommandLine line;
    ArgumentReader args(arguments);
    while (args.next()) {
        if (readGlobalOption(args, line.global))
            continue;
        if (commands.contains(args.current())) {
            line.command = args.current();
            // For "--lang en claim --json" the name stands at position 2, so the arguments start
            // at 3; a table query keeps its first word.
            line.arguments = arguments.mid(args.position() + 1);
        } else {
            line.arguments = arguments.mid(args.position());
        }
        return line;
    }
    return line;
}

std::optional<Language> languageAsked(const QStringList &arguments)
{
    std::optional<Language> asked;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != QLatin1String("--lang"))
            continue;
        if (const std::optional<Language> language = languageFromCode(arguments[i + 1]))
            asked = language;
        // Steps over the value, known or not, as value() does.
        ++i;
    }
    return asked;
}

int CommandReport::fail(int status, const QString &message) const
{
    say(message);
    if (status == 2) {
        const QString hint = QueryTexts::tr("للمساعدة: %1 --help").arg(QString::fromUtf8(m_command));
        std::fputs((hint + QLatin1Char('\n')).toUtf8().constData(), m_err);
    }
    return status;
}

void CommandReport::say(const QString &message) const
{
    std::fputs((QString::fromUtf8(m_command) + QStringLiteral(": ") + message + QLatin1Char('\n')).toUtf8().constData(),
               m_err);
}

void writeOut(std::FILE *out, const QByteArray &bytes)
{
    // The explicit size lets zero bytes through, where fputs would stop.
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
    std::fflush(out);
}

} // namespace velmora::query
