#pragma once

#include <QList>
#include <QString>

namespace velmora::corpusbuild {

// One sura of the source text, verses in order.
struct SourceSura
{
    int number = 0;
    QString name;
    QList<QString> verses;
};

// One line of the sura facts.
struct SuraFact
{
    int sura = 0;
    int verses = 0;
    int revelationOrder = 0;
    bool meccan = true;
    int firstPage = 0;
};

// Reads a whole file as UTF-8; throws Error naming the path and the reason.
QString readUtf8File(const QString &path);

// Parses the source text: an array of suras {id, name, verses: [{id, text}]},
// suras and verses numbered 1, 2, 3 ... in order. Throws Error naming
// `fileName` and the sura/verse entry on anything else.
QList<SourceSura> parseQuranJson(const QByteArray &json, const QString &fileName);
QList<SourceSura> readQuranJson(const QString &path);

// Parses the sura facts: '#' comments, a header line, then one line per
// sura: sura, verses, revelation order, meccan|medinan, first page; suras
// numbered 1, 2, 3 ... in order. Throws Error naming `fileName` and the line.
QList<SuraFact> parseSuraFacts(const QString &text, const QString &fileName);
QList<SuraFact> readSuraFacts(const QString &path);

} // namespace velmora::corpusbuild
