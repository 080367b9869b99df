/*
 * Checks and converts text against the Windows-1256 character set and tells whether a value fits
 * its field. A lookup set, filled on first use, is shared by toNarrowText, which replaces what the
 * set lacks, and isNarrowText, which only tests. textWidthProblem builds on the latter for narrow
 * fields and returns a message instead of throwing, so an empty string means the text fits.
 */
#include "NarrowText.h"

#include <QStringDecoder>

#include <bitset>

namespace velmora {

namespace {

// The UTF-16 code units that Windows-1256 holds, taken once from the
// code page's decoder; only the 7-bit range when the decoder is missing.
const std::bitset<65536> &narrowCharacters()
{
    // The set has one bit per UTF-16 code unit, so a test is a single lookup. A static local is
    // initialised once even when several threads arrive together.
    static const std::bitset<65536> characters = [] {
        std::bitset<65536> set;
        for (int byte = 0; byte < 128; ++byte)
            set.set(static_cast<std::size_t>(byte));
        QStringDecoder decoder("windows-1256");
        if (decoder.isValid()) {
            // Decoding all 256 byte values in one go yields the page's whole repertoire; bytes
            // without a character come back as U+FFFD and are left out.
            QByteArray all(256, '\0');
            for (int byte = 0; byte < 256; ++byte)
                all[byte] = static_cast<char>(byte);
            const QString decoded = decoder.decode(all);
            for (QChar c : decoded) {
                if (c != QChar::ReplacementCharacter)
                    set.set(c.unicode());
            }
        }
        return set;
    }();
    return characters;
}

} // namespace

QString toNarrowText(const QString &text)
{
    const auto &characters = narrowCharacters();
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one replacement for the whole code point
        // A surrogate is never in the set, so "a" followed by a surrogate pair gives "a?", and a
        // lone surrogate also gives one '?'.
        result += characters.test(c.unicode()) ? c : QLatin1Char('?');
    }
    return result;
}

bool isNarrowText(const QString &text)
{
    const auto &characters = narrowCharacters();
    for (QChar c : text) {
        if (!characters.test(c.unicode()))
            return false;
    }
    return true;
}

QString textWidthProblem(const FieldDef &def, const QString &text)
{
    switch (def.type) {
    case FieldType::Integer: return QString();
    case FieldType::WideMemo:
        if (text.size() > kMaxUnboundedText)
            return QStringLiteral("a memo of %1 characters is longer than the %2 characters a memo may hold")
                .arg(text.size())
                .arg(kMaxUnboundedText);
        return QString();
    case FieldType::WideText:
        if (def.size == 0 && text.size() > kMaxUnboundedText)
            return QStringLiteral(
                       "text of %1 characters is longer than the %2 characters a field without a width may hold")
                .arg(text.size())
                .arg(kMaxUnboundedText);
        // Lengths are UTF-16 code units, so a surrogate pair counts as two against the width.
        if (def.size > 0 && text.size() > def.size)
            return QStringLiteral("text of %1 characters is longer than the field's %2").arg(text.size()).arg(def.size);
        return QString();
    case FieldType::NarrowText:
        if (!isNarrowText(text))
            return QStringLiteral("text holds characters outside the Windows-1256 code page");
        if (def.size > 0 && text.size() > def.size)
            return QStringLiteral("text of %1 characters is longer than the field's %2").arg(text.size()).arg(def.size);
        return QString();
    }
    return QString();
}

} // namespace velmora
