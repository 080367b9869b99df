/*
 * Turns the variants of loaded profiles into counted texts, and keeps what it makes for the next
 * request. Profiles come in through addFolder or addBundled, which both end in addProfile, and
 * adding one drops the cached texts. A request resolves the variant's name, looks in a cache under
 * m_mutex, builds the text with the lock released and then stores it. Morphology tables are read
 * on first use under a mutex of their own for each profile. m_folders is used outside both class
 * mutexes, so add profiles before other threads make requests.
 */
#include "ProfileVariants.h"

#include "corpus/CorpusCheck.h"
#include "corpus/MorphologyFile.h"
#include "counting/LetterRules.h"
#include "counting/ProfileText.h"
#include "platform/services/Error.h"
#include "platform/services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velmora::claims {

namespace {

// Switch values of `base` with switch `index` set to `value`.
counting::SwitchValues with(counting::SwitchValues base, int index, int value)
{
    // `base` is a copy, so the caller's values stay as they were and calls can be nested to set
    // two switches.
    base.setValue(index, value);
    return base;
}

} // namespace

// With forms, each verse only points into the word data of `counts`, so the result must not
// outlive it; countedText() sees to that through `source`.
CountedText countedVerses(const counting::VariantCounts &counts, bool withForms)
{
    CountedText text;
    const int rows = counts.rowCount();
    text.verses.resize(rows);
    for (int row = 0; row < rows; ++row) {
        CountedVerse &verse = text.verses[row];
        const counting::VerseKey key = counts.key(row);
        verse.sura = key.sura;
        verse.aya = key.verse;
    }
    if (withForms) {
        // Indexes into the variant's forms, which the variant keeps.
        const counting::VariantCounts::WordIndex index = counts.wordIndex();
        const QString *const *forms = counts.wordForms().data();
        for (int row = 0; row < rows; ++row) {
            // A row's words are found by its line, which need not equal the row. Offsets of 10 for
            // the line and 14 for the next give 4 words starting at id 10.
            const auto line = static_cast<std::size_t>(counts.lineOf(row));
            const int first = (*index.offsets)[line];
            text.verses[row].forms = VerseWords(forms, index.ids->data() + first, (*index.offsets)[line + 1] - first);
        }
    }
    text.hasForms = withForms;
    text.indexSuras();
    return text;
}

CountedText countedText(const std::shared_ptr<const counting::VariantCounts> &counts, bool withForms)
{
    return countedText(counts, countedVerses(*counts, withForms));
}

// Copies `verses` and adds what depends on the variant, so one verse list can serve several
// variants. It must have been made with the same rows as `counts`.
CountedText countedText(const std::shared_ptr<const counting::VariantCounts> &counts, const CountedText &verses)
{
    CountedText text = verses;
    text.variant = counts->variant().toString();
    text.profile = counts->variant().profile;
    const counting::LetterRules &rules = counts->rules();
    for (int symbol = 0; symbol < counts->symbolCount(); ++symbol) {
        // Symbols without counts are left out, so a position in the text is not a symbol number.
        // If only symbols 0 and 2 of three have counts, text.symbols is 0, 2 and abjad follows the
        // same order.
        if (!counts->counts(symbol))
            continue;
        text.symbols.push_back(symbol);
        text.letters.append(rules.symbolText(symbol));
        text.abjad.push_back(rules.abjadOf(symbol));
    }
    // Shares ownership of the counts, which keeps the word data that the verses' forms point into
    // alive.
    text.source = counts;
    return text;
}

ProfileVariants::ProfileVariants() = default;
ProfileVariants::~ProfileVariants() = default;

QString ProfileVariants::addFolder(const QString &folder)
{
    // The path is made absolute and ends in one '/', the form in which MorphologyWords::read
    // expects a folder.
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // No figure is counted from tables that disagree, as in the main window.
    requireConsistentCorpusFolder(path);
    return addProfile(path);
}

// Reads the profile before changing anything, so a folder that fails to load leaves the profiles
// and caches as they were.
QString ProfileVariants::addProfile(const QString &path)
{
    counting::ProfileText profile = counting::readProfileText(path);
    // Copied out first, as the profile is moved away on the next line.
    const QString name = profile.name;
    m_profiles.add(std::move(profile), std::make_shared<const counting::LetterRules>(counting::bundledLetterRules()));
    m_folders.insert(name, path);
    // Both mutexes are held from here to the end, m_mutex taken first. The other methods here hold
    // only one of the two at a time; code that needs both must keep this order.
    const std::lock_guard lock(m_mutex);
    m_texts.clear();
    m_withWords.clear();
    m_verseLists.clear();
    m_stemTexts.clear();
    const std::lock_guard morphologyLock(m_morphologyMutex);
    // Only this profile's table is forgotten. A caller that already holds the old one keeps it
    // through its shared pointer.
    m_morphologies.remove(name);
    return name;
}

// Adds the main folder first, then the profile folders by name. With `skipped`, a folder that
// throws Error is noted there and the rest go on; without it the first Error ends the loop, and
// the profiles added before it stay.
void ProfileVariants::addBundled(QStringList *skipped, const WorkControl &control)
{
    QStringList folders{resolvePathNoCase(programFolder(), QStringLiteral("Data/Dat/"))};
    const QDir profiles(resolvePathNoCase(programFolder(), QStringLiteral("Data/Profiles/")));
    for (const QString &name : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders.append(profiles.filePath(name));
    // The bundled profiles are checked when the build makes them (reading
    // every table of three profiles again would be most of a claim's time
    // from the command line); a folder the user names is checked.
    const int total = static_cast<int>(folders.size());
    for (int done = 0; done < total; ++done) {
        // Stands outside the try, so that anything thrown from it is not recorded as a skipped
        // folder. For three folders the steps are 0, 1 and 2 of 3, then 3 of 3 after the loop.
        control.step(done, total);
        try {
            QString path = QDir(folders[done]).absolutePath();
            if (!path.endsWith(QLatin1Char('/')))
                path += QLatin1Char('/');
            addProfile(path);
        } catch (const Error &error) {
            if (!skipped)
                throw;
            skipped->append(error.message());
        }
    }
    control.step(total, total);
}

QString ProfileVariants::normalize(const QString &variant) const
{
    return m_profiles.variant(variant).toString();
}

QString ProfileVariants::defaultVariant() const
{
    const QStringList names = m_profiles.names();
    if (names.isEmpty())
        throw Error(QCoreApplication::translate("Claims", "لم تحمّل أي مدونة"));
    return names.first();
}

// Texts with and without words have separate caches under the same key, the resolved variant's
// full name, so different spellings of one variant share an entry.
CountedTextPtr ProfileVariants::text(const QString &variant, bool withForms)
{
    const counting::Variant resolved = m_profiles.variant(variant);
    const QString key = resolved.toString();
    {
        const std::lock_guard lock(m_mutex);
        const QHash<QString, CountedTextPtr> &cache = withForms ? m_withWords : m_texts;
        const auto found = cache.constFind(key);
        if (found != cache.constEnd())
            return *found;
    }
    // Counting runs without the lock, so two threads may build the same text at once. Each returns
    // its own, and the later insert replaces the earlier one in the cache.
    const std::shared_ptr<const counting::VariantCounts> counts = m_profiles.counts(resolved);
    CountedTextPtr made;
    if (withForms) {
        made = std::make_shared<const CountedText>(countedText(counts, true));
    } else {
        // The verses without their words depend only on the profile and
        // the basmala rule: made once and shared by the variants.
        const QString rowsKey = resolved.profile + QLatin1Char('|')
            + QString::number(static_cast<int>(resolved.values.basmala));
        std::shared_ptr<const CountedText> verses;
        {
            const std::lock_guard lock(m_mutex);
            verses = m_verseLists.value(rowsKey);
        }
        if (!verses) {
            verses = std::make_shared<const CountedText>(countedVerses(*counts, false));
            const std::lock_guard lock(m_mutex);
            m_verseLists.insert(rowsKey, verses);
        }
        made = std::make_shared<const CountedText>(countedText(counts, *verses));
    }
    const std::lock_guard lock(m_mutex);
    (withForms ? m_withWords : m_texts).insert(key, made);
    return made;
}

// Holds m_morphologyMutex just long enough to find or make the profile's entry, then waits on that
// entry's own mutex. Reading one table so does not block requests for another profile, and threads
// asking for the same table read it once.
MorphologyWordsPtr ProfileVariants::morphology(const QString &profile)
{
    std::shared_ptr<LoadedMorphology> loaded;
    {
        const std::lock_guard lock(m_morphologyMutex);
        std::shared_ptr<LoadedMorphology> &entry = m_morphologies[profile];
        if (!entry)
            entry = std::make_shared<LoadedMorphology>();
        // The shared pointer is copied because `entry` refers into the hash and may be used only
        // under the lock; addProfile may remove it afterwards.
        loaded = entry;
    }
    const std::lock_guard lock(loaded->mutex);
    if (loaded->words)
        return loaded->words;
    const QString folder = m_folders.value(profile);
    if (!QFileInfo::exists(morphologyPath(folder)))
        throw Error(noMorphologyMessage(profile));
    // If reading throws, `words` stays empty and the next call tries again.
    loaded->words = MorphologyWords::read(folder);
    return loaded->words;
}

// Checks only that the file exists; reading it may still throw in morphology().
bool ProfileVariants::hasMorphology(const QString &variant)
{
    const QString profile = m_profiles.variant(variant).profile;
    return QFileInfo::exists(morphologyPath(m_folders.value(profile)));
}

// One text serves the variants that share a profile and basmala rule. Its letters and abjad values
// are those of whichever variant asked first, so use it for stems and not for letters.
CountedTextPtr ProfileVariants::morphologyText(const QString &variant)
{
    const counting::Variant resolved = m_profiles.variant(variant);
    const QString key = resolved.profile + QLatin1Char('|')
        + QString::number(static_cast<int>(resolved.values.basmala));
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_stemTexts.constFind(key);
        if (found != m_stemTexts.constEnd())
            return *found;
    }
    // Comes before the text is made, so a profile without a table throws before any counting.
    MorphologyWordsPtr words = morphology(resolved.profile);
    // The cached text is const and shared, so the morphology is attached to a copy.
    auto made = std::make_shared<CountedText>(*text(variant, false));
    made->morphology = std::move(words);
    const std::lock_guard lock(m_mutex);
    // Another thread may have stored its text meanwhile. The stored one is kept, so that callers
    // share a single object.
    const auto found = m_stemTexts.constFind(key);
    if (found != m_stemTexts.constEnd())
        return *found;
    m_stemTexts.insert(key, made);
    return made;
}

// Lists variants near the chosen one, without the chosen one itself, which `seen` holds from the
// start. With three switches of 2, 2 and 3 values, a profile gives its start, 1 + 1 + 2 = 4 single
// changes and 1 + 2 + 2 = 5 pairs, so 10 of the 12 combinations.
QStringList ProfileVariants::alternatives(const QString &chosen)
{
    const counting::Variant base = m_profiles.variant(chosen);
    const counting::VariantSpec written = counting::parseVariantSpec(chosen);
    QStringList variants;
    QSet<QString> seen{base.toString()};
    const auto add = [&](const QString &profile, const counting::SwitchValues &values,
                         const counting::SwitchValues &defaults) {
        const QString text = counting::Variant{profile, values, defaults}.toString();
        if (!seen.contains(text)) {
            seen.insert(text);
            variants.append(text);
        }
    };
    // Every combination would be 768 variants a profile: each switch
    // flipped alone and every pair instead, from the chosen values.
    for (const QString &profile : m_profiles.names()) {
        const counting::SwitchValues defaults = m_profiles.find(profile)->defaults();
        // Switches the user wrote are carried to each profile, while the others, marked by a
        // negative value, take that profile's own default.
        counting::SwitchValues start = defaults;
        for (int s = 0; s < counting::kSwitchCount; ++s)
            if (written.set[static_cast<std::size_t>(s)] >= 0)
                start.setValue(s, written.set[static_cast<std::size_t>(s)]);
        add(profile, start, defaults);
        for (int i = 0; i < counting::kSwitchCount; ++i) {
            const int valuesI = static_cast<int>(counting::switchValueNames(i).size());
            for (int vi = 0; vi < valuesI; ++vi) {
                if (vi == start.value(i))
                    continue;
                add(profile, with(start, i, vi), defaults);
            }
        }
        for (int i = 0; i < counting::kSwitchCount; ++i) {
            const int valuesI = static_cast<int>(counting::switchValueNames(i).size());
            for (int j = i + 1; j < counting::kSwitchCount; ++j) {
                const int valuesJ = static_cast<int>(counting::switchValueNames(j).size());
                for (int vi = 0; vi < valuesI; ++vi) {
                    for (int vj = 0; vj < valuesJ; ++vj) {
                        // Both values must differ from the start, or the pair would repeat a
                        // single change or the start itself.
                        if (vi == start.value(i) || vj == start.value(j))
                            continue;
                        add(profile, with(with(start, i, vi), j, vj), defaults);
                    }
                }
            }
        }
    }
    return variants;
}

// Describes the way from `chosen` to `other`, so the values named are those of `other`. Resolved
// values are compared, so a difference that comes only from the profiles' defaults is listed too;
// equal variants give an empty list.
QList<VariantChange> ProfileVariants::changes(const QString &chosen, const QString &other)
{
    const counting::Variant a = m_profiles.variant(chosen);
    const counting::Variant b = m_profiles.variant(other);
    QList<VariantChange> changed;
    if (a.profile != b.profile)
        changed.append(QStringLiteral("profile=") + b.profile);
    for (int s = 0; s < counting::kSwitchCount; ++s) {
        if (a.values.value(s) != b.values.value(s))
            changed.append(b.values.describe(static_cast<counting::Switch>(s)));
    }
    return changed;
}

QStringList ProfileVariants::provenance(const QString &variant)
{
    const counting::Variant resolved = m_profiles.variant(variant);
    const counting::ProfileCounter *profile = m_profiles.find(resolved.profile);
    QStringList lines{QStringLiteral("folder: ") + m_folders.value(resolved.profile)};
    if (!profile)
        return lines;
    for (const auto &[key, value] : profile->text().about)
        lines.append(key + QStringLiteral(": ") + value);
    return lines;
}

} // namespace velmora::claims
