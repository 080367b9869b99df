/*
 * Steps through an argument list by index and formats failures for an error stream, each headed by
 * the command's name. Bad input is thrown as UsageError, which the commands catch and pass to
 * fail() with status 2.
 */
#include "CommandArguments.h"

namespace velmora::query {

bool ArgumentReader::isHelp() const
{
    return current() == QLatin1String("--help") || current() == QLatin1String("-h");
}

QString ArgumentReader::value()
{
    if (m_index + 1 >= m_arguments.size())
        throw UsageError(QStringLiteral("%1 needs a value").arg(current()));
    // The index now rests on the value, so the next next() goes past it and current() no longer
    // gives the option.
    return m_arguments[++m_index];
}

qint64 ArgumentReader::numberValue(qint64 lowest)
{
    // Taken before value() moves the index; the reference still names the option for the message.
    const QString &option = current();
    const QString text = value();
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || n < lowest)
        throw UsageError(
            QStringLiteral("%1: \"%2\" is not a whole number of at least %3").arg(option, text).arg(lowest));
    return n;
}

int CommandReport::fail(int status, const QString &message) const
{
    say(message);
    if (status == 2)
        std::fprintf(m_err, "Try %s --help.\n", m_command);
    return status;
}

void CommandReport::say(const QString &message) const
{
    std::fputs((QString::fromUtf8(m_command) + QStringLiteral(": ") + message + QLatin1Char('\n')).toUtf8().constData(),
               m_err);
}

void writeOut(std::FILE *out, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
    std::fflush(out);
}

} // namespace velmora::query
