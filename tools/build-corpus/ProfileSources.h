#pragma once

#include "CorpusBuilder.h"

#include <QHash>
#include <QString>

namespace velmora::corpusbuild {

// A profile: a name, the text to count, a rules file and a word rule. The
// source folder holds what every profile shares: the sura facts, the two
// texts shown as AIATANZIL and AIAMADINA, the descriptions of the vendored
// files (sources.tsv) and Tanzil's notice.
struct ProfileOptions
{
    QString name;
    QString textFile;
    QString rulesFile;
    WordRule words = WordRule::AnySpace;
    QString sourceFolder;
};

// The files of the source folder, relative to it.
inline constexpr const char *kTanzilText = "json/quran-text-tanzil-simple-clean.json";
inline constexpr const char *kMadinaText = "json/quran-text-hafs.json";
inline constexpr const char *kSuraFacts = "sura-facts.tsv";
inline constexpr const char *kLetterRules = "letter-rules.tsv";
inline constexpr const char *kSourceList = "sources.tsv";
inline constexpr const char *kTanzilNotice = "NOTICE-tanzil.txt";

// Reads the rules and every source of the profile and describes them in
// `about` (profile, texts with their descriptions and SHA-256, rules
// checksum, word rule, builder version, Tanzil's notice). Throws Error
// naming the file on anything unreadable or malformed.
CorpusSources readProfileSources(const ProfileOptions &options, LetterRules *rules);

// The field of Quran.cds holding the counted text: AIATANZIL or AIAMADINA
// when the text is one of the two shown ones, else "AIA" and the profile's
// name in capitals, letters and digits only (AIAIMLA for imla).
QString countedFieldName(const QString &profile, const QByteArray &counted, const QByteArray &tanzil,
                         const QByteArray &madina);

// path -> description, from the list of vendored files (sources.tsv).
// Throws Error naming the file and line on a line without a tab.
QHash<QString, QString> readSourceList(const QString &path);

// The SHA-256 of bytes, in lower-case hex.
QString sha256Hex(const QByteArray &bytes);

} // namespace velmora::corpusbuild
