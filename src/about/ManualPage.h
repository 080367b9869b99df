#pragma once

// How the manual writes its parts: on the Arabic page each text with its
// English beside it, in the other languages the installed translation
// alone. The Arabic texts are marked for translation in the "HelpText"
// context.

#include <QCoreApplication>
#include <QString>

namespace velmora {

inline QString helpText(const char *source)
{
    return QCoreApplication::translate("HelpText", source);
}

class ManualPage
{
public:
    explicit ManualPage(Qt::LayoutDirection direction)
        : m_arabic(direction == Qt::RightToLeft)
    { }

    bool arabic() const { return m_arabic; }

    // A heading: the Arabic with its English after a dash, or the translation.
    QString heading(const char *arabic, const char *english) const
    {
        return m_arabic ? QString::fromUtf8(arabic) + QStringLiteral(" — ") + QString::fromUtf8(english)
                        : helpText(arabic);
    }

    // A paragraph: the Arabic then its English, or the translation.
    QString paragraph(const char *arabic, const char *english) const
    {
        if (!m_arabic)
            return QStringLiteral("<p>%1</p>").arg(helpText(arabic).toHtmlEscaped());
        return QStringLiteral("<p>%1</p><p dir=\"ltr\">%2</p>")
            .arg(QString::fromUtf8(arabic).toHtmlEscaped(), QString::fromUtf8(english).toHtmlEscaped());
    }

    // A row of a name (a view's caption, a field's name, an option) and
    // what it means.
    QString row(const QString &name, const QString &arabic, const QString &english, const QString &translated,
                bool nameLeftToRight) const
    {
        const QString nameCell = nameLeftToRight ? QStringLiteral("<td dir=\"ltr\"><b>%1</b></td>")
                                                 : QStringLiteral("<td><b>%1</b></td>");
        if (!m_arabic) {
            return QStringLiteral("<tr>%1<td>%2</td></tr>")
                .arg(nameCell.arg(name.toHtmlEscaped()), translated.toHtmlEscaped());
        }
        return QStringLiteral("<tr>%1<td>%2</td><td dir=\"ltr\">%3</td></tr>")
            .arg(nameCell.arg(name.toHtmlEscaped()), arabic.toHtmlEscaped(), english.toHtmlEscaped());
    }

    // The same for texts marked for translation.
    QString row(const QString &name, const char *arabic, const char *english, bool nameLeftToRight) const
    {
        return row(name, QString::fromUtf8(arabic), QString::fromUtf8(english), helpText(arabic), nameLeftToRight);
    }

private:
    bool m_arabic;
};

} // namespace velmora
