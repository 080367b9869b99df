/*
 * Collects the profiles a variant can name from the open corpus's table and the verse files beside
 * the program. pasteProfiles turns each table into a profile through pasteProfileOf and keeps the
 * first of each name. The open corpus comes first, so a bundled profile of the same name does not
 * replace it.
 */
#include "PasteProfiles.h"

#include "counting/ProfileText.h"
#include "platform/services/Error.h"
#include "platform/services/ProgramFolder.h"

#include <QDir>

namespace velmora {

PasteProfile pasteProfileOf(const TableAbout &about)
{
    PasteProfile profile{QStringLiteral("tanzil"), counting::profileDefaults(about)};
    // An empty or missing profile key keeps "tanzil"; of several, the last non-empty one counts.
    for (const auto &[key, value] : about) {
        if (key == QLatin1String("profile") && !value.isEmpty())
            profile.name = value;
    }
    return profile;
}

QList<PasteProfile> pasteProfiles(const TableAbout &open)
{
    QList<PasteProfile> profiles{pasteProfileOf(open)};
    QStringList folders{resolvePathNoCase(programFolder(), QStringLiteral("Data/Dat/"))};
    const QDir bundled(resolvePathNoCase(programFolder(), QStringLiteral("Data/Profiles/")));
    for (const QString &name : bundled.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders.append(bundled.filePath(name) + QLatin1Char('/'));
    for (const QString &folder : folders) {
        const QString path = resolvePathNoCase(folder, QStringLiteral("Quran.cds"));
        if (!QFileInfo::exists(path))
            continue;
        try {
            TableAbout about = readTableAbout(path);
            // With an empty table the folder's name serves: Data/Profiles/x/ gives "x" rather than
            // the default "tanzil".
            if (about.empty())
                about.emplace_back(QStringLiteral("profile"), QDir(folder).dirName());
            const PasteProfile profile = pasteProfileOf(about);
            const bool known = std::any_of(profiles.cbegin(), profiles.cend(),
                                           [&profile](const PasteProfile &p) { return p.name == profile.name; });
            if (!known)
                profiles.append(profile);
        } catch (const Error &) {
            // A profile that cannot be read is not offered; the open one
            // always is.
        }
    }
    return profiles;
}

} // namespace velmora
