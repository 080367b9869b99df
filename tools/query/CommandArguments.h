#pragma once

// What the commands of velmora-query share: reading their arguments one
// option at a time, and saying on standard error why a command failed.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace velmora::query {

// A command line that cannot be understood: exit status 2.
class UsageError
{
public:
    explicit UsageError(QString message)
        : m_message(std::move(message))
    { }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Walks a command's arguments from the first: next() moves to an argument,
// value() takes the one after it as the option's value.
class ArgumentReader
{
public:
    explicit ArgumentReader(const QStringList &arguments)
        : m_arguments(arguments)
    { }

    // Moves to the next argument; false once none is left.
    bool next() { return ++m_index < m_arguments.size(); }
    // The argument moved to.
    const QString &current() const { return m_arguments[m_index]; }
    // True when the argument moved to is --help or -h.
    bool isHelp() const;
    // The argument after the current option, taken as its value; a
    // UsageError ("--corpus needs a value") when there is none.
    QString value();
    // value() as a whole number of at least `lowest`; a UsageError that
    // quotes the text otherwise.
    qint64 numberValue(qint64 lowest);

private:
    const QStringList &m_arguments;
    qsizetype m_index = -1;
};

// How a command reports: `command` ("velmora-query", "velmora-query claim")
// heads each line it writes to `err`.
class CommandReport
{
public:
    CommandReport(const char *command, std::FILE *err)
        : m_command(command)
        , m_err(err)
    { }

    // Says why the command failed and, after a usage error (status 2), how
    // to read its help. Returns `status`, the exit status.
    int fail(int status, const QString &message) const;
    // A line that is not a failure.
    void say(const QString &message) const;

private:
    const char *m_command;
    std::FILE *m_err;
};

// Writes `bytes` to `out` and flushes it.
void writeOut(std::FILE *out, const QByteArray &bytes);

} // namespace velmora::query
