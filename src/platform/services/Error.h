#pragma once

#include <QString>

#include <exception>

namespace velmora {

// The one exception type of the program. Its message is what the error box
// shows, so it names what failed: the file, the field, the value.
class Error : public std::exception
{
public:
    explicit Error(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    { }

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A field name that the table does not hold.
class FieldNotFoundError : public Error
{
public:
    using Error::Error;
};

// A required field left without a value at Post.
class RequiredFieldError : public Error
{
public:
    using Error::Error;
};

// A table file that could not be loaded (missing, damaged, foreign).
class LoadError : public Error
{
public:
    using Error::Error;
};

// A text that is not a whole number within 32 bits.
class ConversionError : public Error
{
public:
    using Error::Error;
};

} // namespace velmora
