/*
 * Declares the fields that the corpus tables start with before their files load, and the fields of
 * the per-sura letter table. Small helpers build single field definitions, the list functions join
 * them into whole tables, and corpusSchemas() keeps the finished list for the rest of the program.
 * Two entries name the same HarfTZ.cds but declare its fields in different orders, so a change to
 * that file's layout concerns both lists.
 */
#include "Schemas.h"

#include "CorpusStore.h"

namespace velmora {

namespace {

// Names are decoded as UTF-8 because perSuraFields() passes Arabic ones. Integers carry a width of
// 0.
FieldDef integer(const char *name, bool required = true)
{
    return {QString::fromUtf8(name), FieldType::Integer, 0, required};
}

FieldDef wideText(const char *name, int size, bool required = true)
{
    return {QString::fromUtf8(name), FieldType::WideText, size, required};
}

FieldDefs letterFields()
{
    return {integer("NUM"),    integer("NumHarf"),  integer("SORANO"), integer("AIANO"), integer("MOTNO"),
            integer("LINENO"), wideText("HARF", 1), integer("cHarf"),  integer("PHQ"),   integer("PHS"),
            integer("PHA"),    integer("PHM"),      integer("H10"),    integer("H21"),   integer("H14")};
}

FieldDefs harfTZFields()
{
    // The same fields in another order, HARF declared with no width.
    return {integer("NUM"),   integer("NumHarf"), integer("cHarf"),    integer("SORANO"), integer("AIANO"),
            integer("MOTNO"), integer("LINENO"),  wideText("HARF", 0), integer("PHQ"),    integer("PHS"),
            integer("PHA"),   integer("PHM"),     integer("H10"),      integer("H21"),    integer("H14")};
}

FieldDefs soraHarf2Fields()
{
    FieldDefs fields;
    // The bound is inclusive, so there is one field more than kLetterCount, starting at A00.
    // Numbers are padded to two digits: 3 gives A03. The temporary byte array lives until
    // integer() has copied the name into a QString.
    for (int i = 0; i <= kLetterCount; ++i)
        fields.append(integer(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData()));
    return fields;
}

} // namespace

const std::vector<CorpusTableSchema> &corpusSchemas()
{
    // Built on the first call and then kept, so callers may hold the returned reference. Fields
    // that no helper covers, such as the optional memo texts, are written out in full.
    static const std::vector<CorpusTableSchema> schemas = {
        {QStringLiteral("QuranCDS"),
         QStringLiteral("Quran.cds"),
         {integer("LINENO"),
          integer("SORANO"),
          integer("AIANO"),
          integer("NBKALIMA"),
          integer("NBHARF"),
          integer("NBKALIMATZ"),
          integer("NBHARFTZ"),
          {QStringLiteral("AIATANZIL"), FieldType::WideMemo, 0, false},
          {QStringLiteral("AIAMADINA"), FieldType::WideMemo, 0, false}}},
        {QStringLiteral("QuranHarfCDS"), QStringLiteral("HarfTZ.cds"), letterFields()},
        {QStringLiteral("HarfTZCDS"), QStringLiteral("HarfTZ.cds"), harfTZFields()},
        {QStringLiteral("SoraCDS"),
         QStringLiteral("Sora.cds"),
         {integer("SoraNo"),
          wideText("Name", 25),
          integer("PageMushaf"),
          {QStringLiteral("LieuNouzoul"), FieldType::NarrowText, 1, true},
          integer("OrdreNouzoul"),
          integer("OrdreMushaf"),
          integer("AiaCount"),
          integer("KalimaCount"),
          integer("HarfCount")}},
        {QStringLiteral("SoraHarfCDS"),
         QStringLiteral("SoraHarf.cds"),
         {integer("NUM"), integer("SORANO"), wideText("HARF", 1), integer("NBREOCC")}},
        {QStringLiteral("SoraHarf2CDS"), QStringLiteral("SoraHarf2.cds"), soraHarf2Fields()},
        {QStringLiteral("DicMotsCDS"),
         QStringLiteral("DicMotsTZ.cds"),
         {integer("NUM"), wideText("MOT", 12), integer("NBHARF"), integer("NBOCC")}},
        {QStringLiteral("MotsCDS"),
         QStringLiteral("MotsTZ.cds"),
         {integer("NUM"), integer("LINENO"), integer("SORANO"), integer("AIANO"), wideText("MOT", 1),
          integer("NBHARF")}},
    };
    return schemas;
}

FieldDefs perSuraFields()
{
    // Two leading and six closing fields surround one integer field per entry of letterOrder(), so
    // 28 letters give 36 fields.
    FieldDefs fields = {integer("رقم"), wideText("السورة", 10)};
    for (const QString &letter : letterOrder())
        fields.append({letter, FieldType::Integer, 0, true});
    fields.append(integer("حروف"));
    fields.append(integer("كلمات"));
    fields.append(integer("ايات"));
    fields.append(integer("مصحف"));
    fields.append(integer("نزول"));
    fields.append(wideText("مكي_مدني", 1));
    return fields;
}

} // namespace velmora
