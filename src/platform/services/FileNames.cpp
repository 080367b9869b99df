/*
 * Converts file names between the system's bytes and QString so that no byte is lost. Reading
 * walks the bytes one UTF-8 sequence at a time, decodes valid stretches together and turns each
 * remaining byte into a lone low surrogate. Writing looks for those surrogates and puts the bytes
 * back, so both directions depend on the same escape base.
 */
#include "FileNames.h"

namespace velmora {

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // byte b is held as U+DC00 + b (b >= 0x80)

// The length of the valid UTF-8 sequence at `at`, 0 when there is none.
qsizetype validSequenceLength(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    qsizetype length = 0;
    // The smallest code point that needs this length; anything below it is an overlong form, as E0
    // 80 80, which decodes to 0.
    char32_t minimum = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is invalid, and the loop below may not read past
    // it.
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // ED A0 80 would decode to U+D800. Refusing surrogates keeps the escape units out of decoded
    // text, so they stay unambiguous.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

QString fileNameFromNative(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype run = 0; // start of the valid bytes not yet decoded
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = validSequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + run, at - run);
        name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        // Only the one bad byte is skipped, so a valid character right after it is still found: 61
        // FF 62 gives "a", U+DCFF, "b".
        run = ++at;
    }
    name += QString::fromUtf8(bytes.constData() + run, bytes.size() - run);
    return name;
}

QByteArray nativeFileName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and
        // its second half must not become the byte 80.
        const bool escaped = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF
            && !(i > 0 && name[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        bytes += QStringView(name).mid(run, i - run).toUtf8();
        bytes += static_cast<char>(unit - kEscapeBase);
        run = i + 1;
    }
    bytes += QStringView(name).mid(run).toUtf8();
    return bytes;
}

} // namespace velmora
