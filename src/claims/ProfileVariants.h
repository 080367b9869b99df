#pragma once

// The loaded profiles as a source of variants: counts through the counting
// library, turned into the claim checker's counted texts and kept.
//
// Thread contract: addFolder and addBundled fill the source on one thread
// before it is shared (the tools menu loads it on a worker, then hands it
// to the interface thread); from then on it is not changed, and every
// const function and every VariantSource function is safe from any thread
// at once: the kept texts are behind a mutex, the counts behind the
// counting library's.

#include "VariantSource.h"

#include "counting/VerseCounts.h"
#include "platform/concurrent/CancelToken.h"

#include <QHash>

#include <mutex>

namespace velmora::claims {

class ProfileVariants : public VariantSource
{
public:
    ProfileVariants();
    ~ProfileVariants() override;

    // Loads the profile of a corpus folder (its Quran.cds) once its tables
    // pass the main window's corpus check; returns its name. A profile of
    // the same name is replaced. Throws Error / LoadError.
    QString addFolder(const QString &folder);
    // The bundled profiles beside the program: Data/Dat, then each folder
    // of Data/Profiles (those that cannot be read are skipped and named in
    // `skipped`). The control's token is looked at between folders, and
    // its progress told the folders read.
    void addBundled(QStringList *skipped = nullptr, const WorkControl &control = {});

    QStringList profileNames() const { return m_profiles.names(); }
    // The stable string of `variant` (its switch pairs put in order);
    // throws Error on a malformed string or a profile not loaded.
    QString normalize(const QString &variant) const;
    // The variant of the default profile: the first loaded.
    QString defaultVariant() const;

    CountedTextPtr text(const QString &variant, bool withForms) override;
    // The profile's Morphology.cds is read the first time a claim by lemma
    // or root asks for it, and kept.
    CountedTextPtr morphologyText(const QString &variant) override;
    bool hasMorphology(const QString &variant) override;
    // The morphology of a loaded profile, read once; throws Error where the
    // profile's folder has no Morphology.cds, LoadError where it cannot be read.
    MorphologyWordsPtr morphology(const QString &profile);
    QStringList alternatives(const QString &chosen) override;
    QList<VariantChange> changes(const QString &chosen, const QString &other) override;
    // Over the defaults of the variant's profile, its word rule included.
    counting::SwitchValues switchValues(const QString &variant) override { return m_profiles.variant(variant).values; }
    QStringList provenance(const QString &variant) override;

    const counting::CountingProfiles &profiles() const { return m_profiles; }

private:
    counting::CountingProfiles m_profiles;
    QHash<QString, QString> m_folders; // profile → folder
    std::mutex m_mutex;
    QHash<QString, CountedTextPtr> m_texts;      // by variant string, without forms
    QHash<QString, CountedTextPtr> m_withWords;  // by variant string, with forms
    QHash<QString, CountedTextPtr> m_verseLists; // the verses alone, by profile and basmala rule
    QHash<QString, CountedTextPtr> m_stemTexts;  // with the morphology, by profile and basmala rule
    // A profile's morphology table, read once: its own mutex is held while
    // it is read, so that two profiles are read at once.
    struct LoadedMorphology
    {
        std::mutex mutex;
        MorphologyWordsPtr words;
    };
    std::mutex m_morphologyMutex;                                     // guards the map
    QHash<QString, std::shared_ptr<LoadedMorphology>> m_morphologies; // by profile

    // Loads the profile of `path` (absolute, ending in '/') unchecked.
    QString addProfile(const QString &path);
};

// The counted text of one variant's counts.
CountedText countedText(const std::shared_ptr<const counting::VariantCounts> &counts, bool withForms);
// The same on the verses of `verses` (made by countedVerses from a variant
// with the same rows).
CountedText countedText(const std::shared_ptr<const counting::VariantCounts> &counts, const CountedText &verses);
// The verses of a variant's counts, with their words when `withForms`, and
// no columns.
CountedText countedVerses(const counting::VariantCounts &counts, bool withForms);

} // namespace velmora::claims
