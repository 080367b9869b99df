#pragma once

// What the commands of velmora-query share: reading their arguments one
// option at a time, the options every command takes, and saying on
// standard error why a command failed, in the interface language.

#include "browser/Language.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace velmora::query {

// The tool's own texts. Arabic is the source language; the language that
// --lang or the locale chooses is applied before any text is made.
class QueryTexts
{
    Q_DECLARE_TR_FUNCTIONS(QueryTool)
};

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
    // The argument moved to, and its position among the arguments.
    const QString &current() const { return m_arguments[m_index]; }
    qsizetype position() const { return m_index; }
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

// The options every command takes, before or after its name; a later one
// replaces an earlier one.
struct GlobalOptions
{
    QString corpus;                   // --corpus DIR; empty when not given
    std::optional<Language> language; // --lang ar|en|fr; none: the locale's
};

// When the argument moved to is --corpus or --lang, takes its value into
// `global` and returns true; false for any other argument. An unknown
// language is a UsageError.
bool readGlobalOption(ArgumentReader &args, GlobalOptions &global);

// A command line split at the command's name: the global options before
// it, the name ("claim", "compare", "find"; empty when the first other
// argument names no command, which makes the line a table query) and the
// arguments after the name (for a table query, all of them from the first
// that is not a global option).
struct CommandLine
{
    GlobalOptions global;
    QString command;
    QStringList arguments;
};
CommandLine splitCommandLine(const QStringList &arguments, const QStringList &commands);

// The language that the last --lang of the line asks for, wherever it
// stands, so that every message (a usage error among them) is in it; none
// when no --lang is followed by a known code. The commands themselves
// report a wrong or missing code.
std::optional<Language> languageAsked(const QStringList &arguments);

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
