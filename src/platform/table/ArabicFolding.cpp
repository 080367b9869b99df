#include "ArabicFolding.h"

namespace velmora {

namespace {

// Vowel signs and Quranic marks are non-spacing marks (Mn); tatweel and the
// small waw and yeh are modifier letters (Lm); the rub el hizb and sajda
// signs are symbols (So). None of them is a letter of the text.
bool isMark(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing: return true;
    case QChar::Letter_Modifier:
    case QChar::Symbol_Other:
        return (c.unicode() >= 0x0600 && c.unicode() <= 0x06ff) || (c.unicode() >= 0x08a0 && c.unicode() <= 0x08ff);
    default: return false;
    }
}

} // namespace

QString foldArabic(QStringView text, const ArabicFolding &folding)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (folding.marks && isMark(c))
            continue;
        char16_t u = c.unicode();
        switch (u) {
        case u'\u0623': // alef with hamza above
        case u'\u0625': // alef with hamza below
        case u'\u0622': // alef with madda
        case u'\u0671': // alef wasla
            if (folding.alefForms)
                u = u'\u0627';
            break;
        case u'\u0629': // teh marbuta
            if (folding.tehMarbuta)
                u = u'\u0647';
            break;
        case u'\u0649': // alef maksura
            if (folding.alefMaksura)
                u = u'\u064a';
            break;
        case u'\u0624': // waw with hamza
            if (folding.hamzaSeats)
                u = u'\u0648';
            break;
        case u'\u0626': // yeh with hamza
            if (folding.hamzaSeats)
                u = u'\u064a';
            break;
        default: break;
        }
        folded.append(QChar(u));
    }
    return folded;
}

} // namespace velmora
