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
    QString name; // Arabic
};

// Reads a whole file as UTF-8; throws Error naming the path and the reason.
QString readUtf8File(const QString &path);

// Reads a whole file as bytes; throws Error naming the path and the reason.
QByteArray readFileBytes(const QString &path);

// Parses a text: a JSON array of verse strings in mushaf order, none
// empty. Throws Error naming `fileName` and the entry on anything else.
QList<QString> parseVerseArray(const QByteArray &json, const QString &fileName);
QList<QString> readVerseArray(const QString &path);

// A text in Tanzil's XML form: <quran> holding <sura index=".."> elements
// in order, each holding <aya index=".." text=".."> elements in order; the
// first verse of a sura that opens with the unnumbered basmala carries it
// as the attribute bismillah.
struct TanzilXmlText
{
    QList<QString> verses; // in mushaf order, exactly as given
    struct Basmala
    {
        int sura = 0;
        QString text;
    };
    QList<Basmala> basmalas; // in sura order
    QList<int> versesPerSura;
    QString notice; // the comment before <quran>, without its '#' frames
};

// Parses a text in Tanzil's XML form. Throws Error naming `fileName` and
// the line on malformed XML, a sura or verse out of order, a verse without
// text, or a bismillah attribute on any verse but a first one.
TanzilXmlText parseTanzilXml(const QByteArray &xml, const QString &fileName);

// Splits the verses of a whole text into suras by the verse counts of the
// facts (names taken from the facts). Throws Error naming `fileName` when
// the text holds more or fewer verses than the facts give.
QList<SourceSura> splitIntoSuras(const QList<QString> &verses, const QList<SuraFact> &facts, const QString &fileName);

// Parses the sura facts: '#' comments, a header line, then one line per
// sura: sura, verses, revelation order, meccan|medinan, first page, Arabic
// name; suras numbered 1, 2, 3 ... in order. Throws Error naming
// `fileName` and the line.
QList<SuraFact> parseSuraFacts(const QString &text, const QString &fileName);
QList<SuraFact> readSuraFacts(const QString &path);

} // namespace velmora::corpusbuild
