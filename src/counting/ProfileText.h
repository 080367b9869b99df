#pragma once

#include "Switches.h"
#include "platform/table/TableFile.h"

#include <QList>
#include <QString>

#include <vector>

namespace velmora {
class Table;
}

namespace velmora::counting {

struct VerseKey
{
    int sura = 0;
    int verse = 0; // 0 for the unnumbered basmala heading a sura
    bool operator==(const VerseKey &) const = default;
};

// What a profile counts, as its Quran.cds holds it: one entry per verse in
// mushaf order, the counted text exactly as the source gives it (marks and
// all). The counting rules of every variant are applied to these texts.
struct ProfileText
{
    QString name;         // the profile's name
    QString countedField; // AIATANZIL, AIAMADINA or AIAIMLA
    SwitchValues defaults;
    TableAbout about;
    std::vector<VerseKey> keys; // in mushaf order
    QList<QString> verses;      // beside keys
};

// The field of Quran.cds that a profile counts: the `about` key
// `counted_field`; else the shown text whose checksum the counted text's
// checksum equals; else AIATANZIL.
QString countedFieldOf(const TableAbout &about);

// A profile's own switch values: the bundled rules, with the word rule its
// `about` table names (`word_rule`).
SwitchValues profileDefaults(const TableAbout &about);

// The profile from a loaded verse table (SORANO, AIANO and the counted
// field) and the `about` table of its file. `fallbackName` names the
// profile when `about` does not. Throws Error naming the field when the
// table lacks one, or a verse number out of order.
ProfileText profileTextFromTable(const Table &quran, const TableAbout &about, const QString &fallbackName);

// Reads the folder's Quran.cds (a path ending in '/' or not). Throws
// LoadError / Error naming the file.
ProfileText readProfileText(const QString &folder);

} // namespace velmora::counting
