#pragma once

// The loaded profiles as a source of variants: counts through the counting
// library, turned into the claim checker's counted texts and kept.

#include "VariantSource.h"

#include "counting/VerseCounts.h"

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
    // `skipped`).
    void addBundled(QStringList *skipped = nullptr);

    QStringList profileNames() const { return m_profiles.names(); }
    // The stable string of `variant` (its switch pairs put in order);
    // throws Error on a malformed string or a profile not loaded.
    QString normalize(const QString &variant) const;
    // The variant of the default profile: the first loaded.
    QString defaultVariant() const;

    // Whether counted texts are made with their words (for word claims and
    // the word alignment); without them a variant is made faster.
    void setWithForms(bool withForms) override { m_withForms = withForms; }

    CountedTextPtr text(const QString &variant) override;
    QStringList alternatives(const QString &chosen) override;
    QList<VariantChange> changes(const QString &chosen, const QString &other) override;
    QStringList provenance(const QString &variant) override;

    const counting::CountingProfiles &profiles() const { return m_profiles; }

private:
    counting::CountingProfiles m_profiles;
    QHash<QString, QString> m_folders; // profile → folder
    std::mutex m_mutex;
    QHash<QString, CountedTextPtr> m_texts;      // by variant string, without forms
    QHash<QString, CountedTextPtr> m_withWords;  // by variant string, with forms
    QHash<QString, CountedTextPtr> m_verseLists; // the verses alone, by profile and basmala rule
    bool m_withForms = false;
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
