#pragma once

// Small counted texts for the claim tests, with the 28 letters and their
// abjad values.

#include "claims/ClaimAnswer.h"
#include "claims/CountedText.h"
#include "claims/VariantSource.h"
#include "platform/services/Error.h"

#include <QMap>

#include <QStringList>

#include <vector>

namespace velmora::claims::test {

inline QStringList letters28()
{
    return QString::fromUtf8("ا ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف ق ك ل م ن ه و ي").split(QLatin1Char(' '));
}

// Runs parallel to letters28, so the two must keep the same order and length. Counting from 0, ق
// is at position 20 with 100 and ن at 24 with 50.
inline std::vector<int> abjad28()
{
    return {1,   2, 400, 500, 3,    8,  600, 4,  700, 200, 7,  60, 300, 90,
            800, 9, 900, 70,  1000, 80, 100, 20, 30,  40,  50, 5,  6,   10};
}

inline CountedText fixtureText(const QString &variant, const std::vector<SourceVerse> &verses)
{
    // The profile is the part before the first '+'; a variant without one is its own profile.
    return countVerses(variant, variant.section(QLatin1Char('+'), 0, 0), verses, letters28(), abjad28());
}

inline SourceVerse verse(int sura, int aya, const char *text)
{
    return {sura, aya, QString::fromUtf8(text)};
}

// 114 suras of one verse each: sura s holds ق (s * 7) % 23 times and ن s % 5 times.
inline CountedText hundredFourteenSuras()
{
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s) {
        // A count of 0 gives an empty string: sura 23 has no ق, as 161 % 23 = 0, but three ن. Both
        // counts would first vanish together at 115, so no sura here is without letters.
        QString text = QString(static_cast<qsizetype>((s * 7) % 23), QChar(0x0642));
        text += QLatin1Char(' ') + QString(static_cast<qsizetype>(s % 5), QChar(0x0646));
        verses.push_back({s, 1, text});
    }
    return fixtureText(QStringLiteral("synthetic"), verses);
}

// Variants of one small text, told apart by their strings.
class FixtureSource : public VariantSource
{
public:
    void add(CountedText text)
    {
        // Copied before the move, which would leave text.variant unspecified. Adding a variant
        // again replaces the earlier text.
        const QString variant = text.variant;
        m_texts.insert(variant, std::make_shared<const CountedText>(std::move(text)));
    }

    // The fixture's texts always hold their words: `withForms` is asked for
    // nothing here.
    CountedTextPtr text(const QString &variant, bool /*withForms*/) override
    {
        if (!m_texts.contains(variant))
            throw Error(QStringLiteral("no variant %1").arg(variant));
        return m_texts.value(variant);
    }
    QStringList alternatives(const QString &chosen) override
    {
        QStringList all = m_texts.keys();
        all.removeAll(chosen);
        return all;
    }
    QList<VariantChange> changes(const QString &chosen, const QString &other) override
    {
        QStringList a = chosen.split(QLatin1Char('+'));
        QStringList b = other.split(QLatin1Char('+'));
        QList<VariantChange> changed;
        if (a.first() != b.first())
            changed.append(QStringLiteral("profile ") + b.first());
        for (const QString &part : b.mid(1))
            if (!a.contains(part))
                changed.append(part);
        return changed;
    }
    QStringList provenance(const QString &variant) override
    {
        return {QStringLiteral("profile: ") + variantProfile(variant), QStringLiteral("text: <fixture>")};
    }

private:
    QMap<QString, CountedTextPtr> m_texts;
};

} // namespace velmora::claims::test
