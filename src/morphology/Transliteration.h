#pragma once

#include "platform/services/Error.h"

#include <QString>

namespace velmora {

// A transliteration holding a symbol the table does not know, or an Arabic
// text holding a character the transliteration cannot write.
class TransliterationError : public Error
{
public:
    using Error::Error;
};

// The Buckwalter-style transliteration of the Quranic Arabic Corpus, in
// which its lemmas and roots are written (`yawom` for يَوْم, `ywm` for the
// root ي و م). The table in Transliteration.cpp gives each symbol its one code
// point; the corpus also marks homonymous lemmas with a digit (`EaAd2`),
// which is kept apart from the letters (see LemmaName).

// The Arabic text of a transliteration; throws TransliterationError naming
// the first unknown symbol and its position.
QString arabicFromTransliteration(QStringView transliterated);

// The transliteration of an Arabic text, for input typed in Arabic; throws
// TransliterationError for a character the table does not hold (a space
// included).
QString transliterationFromArabic(QStringView arabic);

// Whether every character of `text` is a symbol of the transliteration (so
// that user input like `ywm` is read as one rather than as Arabic).
bool isTransliteration(QStringView text);

// A lemma or root as a user gives it, in the Arabic script the morphology's
// LEMMA and ROOT fields hold: the transliteration (`yawom`, `ywm`, a
// homonym number dropped) is converted, Arabic is kept; the spaces between
// a root's letters (`ي و م`, `y w m`) are dropped. Input holding a Latin
// letter is read as transliteration: TransliterationError names a symbol
// the table does not know.
QString lemmaFromInput(QStringView input);
QString rootFromInput(QStringView input);

// A corpus lemma split into its letters and the number that tells
// homonymous lemmas apart (0 when there is none).
struct LemmaName
{
    QString letters;
    int homonym = 0;
};
LemmaName splitLemma(QStringView transliterated);

} // namespace velmora
