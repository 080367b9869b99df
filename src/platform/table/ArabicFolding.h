#pragma once

// Arabic-aware folding of text for matching: two spellings of one word that
// differ only in marks, alef forms and similar letters fold to one text.

#include <QString>
#include <QStringView>

namespace velmora {

// Each switch on by default; a filter applies the same folding to the
// table's texts and to the values it compares them with.
struct ArabicFolding
{
    bool marks = true;       // drop vowel signs, Quranic marks and tatweel
    bool alefForms = true;   // أ إ آ ٱ as ا
    bool tehMarbuta = true;  // ة as ه
    bool alefMaksura = true; // ى as ي
    bool hamzaSeats = true;  // ؤ as و, ئ as ي

    bool any() const { return marks || alefForms || tehMarbuta || alefMaksura || hamzaSeats; }
    bool operator==(const ArabicFolding &) const = default;

    static ArabicFolding none() { return {false, false, false, false, false}; }
};

QString foldArabic(QStringView text, const ArabicFolding &folding = {});

} // namespace velmora
