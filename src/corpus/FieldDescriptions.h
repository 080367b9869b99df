#pragma once

#include <QString>
#include <QStringView>

namespace velmora {

// What a field of the corpus tables or of the per-sura letter table means.
// One table serves the program's manual and the tooltips of the grid's
// column titles. The field names themselves are the data's names and are
// never translated; their descriptions are.
struct FieldDescription
{
    // The Arabic description and the English one shown beside it on the
    // Arabic pages.
    QString arabic;
    QString english;

    // The description in the language of the interface: the installed
    // translation of the Arabic, or the Arabic itself when none is
    // installed. Looked up at each call, so it follows a language applied
    // after the descriptions were built.
    QString text() const;

    // What text() translates: the Arabic as marked for translation, with
    // %1 standing for `letter` in the letter-count descriptions.
    const char *source = nullptr;
    QString letter;
};

// The description of `fieldName`, looked up without regard to letter case
// (SORANO finds the description of SoraNo's field); nullptr when no table
// of the corpus has a field of that name.
const FieldDescription *describeField(QStringView fieldName);

} // namespace velmora
