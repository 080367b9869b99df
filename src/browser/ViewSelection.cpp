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

QList<CategoryButtons::Category> viewCategories()
{
    struct Entry
    {
        const char *caption;
        QColor colour;
    };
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
    };
    QList<CategoryButtons::Category> categories;
    for (const Entry &entry : entries)
        categories.append({translated(entry.caption), entry.colour});
    return categories;
}

QStringList viewMenuCaptions()
{
    QStringList captions;
    const QList<CategoryButtons::Category> categories = viewCategories();
    for (int view = 0; view < 6; ++view)
        captions.append(categories.at(view).caption);
    captions.append(translated(QT_TRANSLATE_NOOP("ViewSelection", "عرض عمودي لحروف سور القرآن الكريم")));
    return captions;
}

QString viewLabelCaption(int view)
{
    switch (view) {
    case 0: return QCoreApplication::translate("ViewSelection", " عرض نص القرآن الكريم آية آية");
    case 1: return QCoreApplication::translate("ViewSelection", " عرض نص القرآن الكريم حرف حرف");
    case 2: return QCoreApplication::translate("ViewSelection", "عرض سور القرآن الكريم");
    case 3: return QCoreApplication::translate("ViewSelection", "عرض افقي لحروف سور القرآن الكريم");
    case 4: return QCoreApplication::translate("ViewSelection", "قاموس كلمات القرآن الكريم بالتكرار");
    case 5: return QCoreApplication::translate("ViewSelection", "قاموس كلمات القرآن الكريم بدون تكرار");
    case 6: return QCoreApplication::translate("ViewSelection", "عرض حروف سور القرآن الكريم 1");
    case 7: return QCoreApplication::translate("ViewSelection", "عرض حروف سور القرآن الكريم 2");
    case 8: return QCoreApplication::translate("ViewSelection", "عرض نص القرآن 19 حرف للسطر");
    default: break;
    }
    return {};
}

Table *viewTable(CorpusStore &store, int view)
{
    switch (view) {
    case 0: return store.QuranCDS.get();
    case 1: return store.QuranHarfCDS.get();
    case 2: return store.SoraCDS.get();
    case 3: return &store.ClientDataSet1;
    case 4: return store.MotsCDS.get();
    case 5: return store.DicMotsCDS.get();
    case 6: return store.SoraHarfCDS.get();
    default: break;
    }
    return nullptr;
}

} // namespace velmora
