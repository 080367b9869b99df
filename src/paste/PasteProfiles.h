#pragma once

// The profiles a pasted text can be counted by: their names and their own
// rules, read from the `about` table of each profile's verse file (the
// verses themselves are not needed to count a pasted text).

#include "counting/Switches.h"
#include "platform/table/TableFile.h"

#include <QList>
#include <QString>

namespace velmora {

struct PasteProfile
{
    QString name;
    counting::SwitchValues defaults;
};

// The profile an `about` table names (its `profile` key, else "tanzil")
// with its rules.
PasteProfile pasteProfileOf(const TableAbout &about);

// The open corpus's profile first, then each bundled one beside the
// program (Data/Dat, then the folders of Data/Profiles) not already named;
// a folder whose verse file cannot be read is left out.
QList<PasteProfile> pasteProfiles(const TableAbout &open);

} // namespace velmora
