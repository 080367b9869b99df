/*
 * Maps each view to its list entry, popup menu caption, grid caption and table. The numeric value
 * of a View is the shared key: viewAt() turns a list index into a view, and viewCategories() lays
 * its entries out in the same order, so viewMenuCaptions() can pick captions by viewIndex().
 * Nothing is cached but the untranslated entries; captions are translated and tables looked up in
 * the store on each call.
 */
#include "ViewSelection.h"

#include "corpus/CorpusStore.h"

#include <QCoreApplication>

namespace velmora {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ViewSelection", text);
}

} // namespace

std::optional<View> viewAt(int index)
{
    // The check comes before the cast: 9 gives View::Morphology, while -1 and 10 give nothing.
    if (index < 0 || index >= kViewCount)
        return std::nullopt;
    return static_cast<View>(index);
}

QList<CategoryButtons::Category> viewCategories()
{
    struct Entry
    {
        const char *caption;
        QColor colour;
    };
    // An entry's position must equal its View value. Adding or moving a view means changing the
    // enum, kViewCount and this array together, as the compiler does not compare them.
    static const Entry entries[] = {
        {QT_TRANSLATE_NOOP("ViewSelection", "ايات القرآن الكريم"), QColor(234, 234, 255)},
        {QT_TRANSLATE_NOOP("ViewSelection", "حروف القرآن الكريم"), QColor(255, 255, 234)},
        {QT_TRANSLATE_NOOP("ViewSelection", "سور القرآن الكريم"), QColor(234, 255, 255)},
        {QT_TRANSLATE_NOOP("ViewSelection", "عرض افقي لحروف سور القرآن الكريم"), QColor(255, 235, 234)},
        {QT_TRANSLATE_NOOP("ViewSelection", "قاموس كلمات القرآن الكريم بالتكرار"), QColor(234, 255, 235)},
        {QT_TRANSLATE_NOOP("ViewSelection", "قاموس كلمات القرآن الكريم بدون تكرار"), QColor(234, 234, 255)},
        {QT_TRANSLATE_NOOP("ViewSelection", "عرض عمودي لحروف سور القرآن الكريم 1"), QColor(255, 234, 255)},
        {QT_TRANSLATE_NOOP("ViewSelection", "عرض عمودي لحروف سور القرآن الكريم 2"), QColor(255, 235, 234)},
        {QT_TRANSLATE_NOOP("ViewSelection", "عرض نص القرآن 19 حرف للسطر"), QColor(234, 255, 235)},
        {QT_TRANSLATE_NOOP("ViewSelection", "كلمات القرآن بصرفها"), QColor(255, 255, 234)},
    };
    QList<CategoryButtons::Category> categories;
    // QT_TRANSLATE_NOOP only marks the text for extraction, so the lookup happens here, under the
    // same "ViewSelection" context.
    for (const Entry &entry : entries)
        categories.append({translated(entry.caption), entry.colour});
    return categories;
}

QStringList viewMenuCaptions()
{
    QStringList captions;
    const QList<CategoryButtons::Category> categories = viewCategories();
    for (const View view :
         {View::Verses, View::Letters, View::Suras, View::PerSuraLetters, View::Words, View::DistinctWords})
        captions.append(categories.at(viewIndex(view)).caption);
    // This is the seventh entry, at index 6. The next one is at index 7 but stands for
    // View::Morphology, whose value is 9, so a menu position cannot be passed to viewAt() from
    // there on.
    captions.append(translated(QT_TRANSLATE_NOOP("ViewSelection", "عرض عمودي لحروف سور القرآن الكريم")));
    captions.append(categories.at(viewIndex(View::Morphology)).caption);
    return captions;
}

QString viewLabelCaption(View view)
{
    switch (view) {
    // The leading space is part of the source text that translations are looked up by.
    case View::Verses: return QCoreApplication::translate("ViewSelection", " عرض نص القرآن الكريم آية آية");
    case View::Letters: return QCoreApplication::translate("ViewSelection", " عرض نص القرآن الكريم حرف حرف");
    case View::Suras: return QCoreApplication::translate("ViewSelection", "عرض سور القرآن الكريم");
    case View::PerSuraLetters: return QCoreApplication::translate("ViewSelection", "عرض افقي لحروف سور القرآن الكريم");
    case View::Words: return QCoreApplication::translate("ViewSelection", "قاموس كلمات القرآن الكريم بالتكرار");
    case View::DistinctWords:
        return QCoreApplication::translate("ViewSelection", "قاموس كلمات القرآن الكريم بدون تكرار");
    case View::SuraLetterRows: return QCoreApplication::translate("ViewSelection", "عرض حروف سور القرآن الكريم 1");
    case View::Analysis: return QCoreApplication::translate("ViewSelection", "عرض حروف سور القرآن الكريم 2");
    case View::Layout19: return QCoreApplication::translate("ViewSelection", "عرض نص القرآن 19 حرف للسطر");
    case View::Morphology:
        return QCoreApplication::translate("ViewSelection", "عرض كلمات القرآن الكريم بصرفها مقطعا مقطعا");
    }
    return {};
}

Table *viewTable(CorpusStore &store, View view)
{
    switch (view) {
    case View::Verses: return store.QuranCDS.get();
    case View::Letters: return store.QuranHarfCDS.get();
    case View::Suras: return store.SoraCDS.get();
    // This table is a direct member of the store, so its address is never null, unlike the
    // pointers the other cases return.
    case View::PerSuraLetters: return &store.ClientDataSet1;
    case View::Words: return store.MotsCDS.get();
    case View::DistinctWords: return store.DicMotsCDS.get();
    case View::SuraLetterRows: return store.SoraHarfCDS.get();
    case View::Morphology: return store.MorphologyCDS.get();
    case View::Analysis:
    case View::Layout19: break;
    }
    return nullptr;
}

} // namespace velmora
