#include "ViewSelection.h"

#include "corpus/CorpusStore.h"

namespace velmora {

const QList<CategoryButtons::Category> &viewCategories()
{
    static const QList<CategoryButtons::Category> categories = {
        {QStringLiteral("ايات القرآن الكريم"), QColor(234, 234, 255)},
        {QStringLiteral("حروف القرآن الكريم"), QColor(255, 255, 234)},
        {QStringLiteral("سور القرآن الكريم"), QColor(234, 255, 255)},
        {QStringLiteral("عرض افقي لحروف سور القرآن الكريم"), QColor(255, 235, 234)},
        {QStringLiteral("قاموس كلمات القرآن الكريم بالتكرار"), QColor(234, 255, 235)},
        {QStringLiteral("قاموس كلمات القرآن الكريم بدون تكرار"), QColor(234, 234, 255)},
        {QStringLiteral("عرض عمودي لحروف سور القرآن الكريم 1"), QColor(255, 234, 255)},
        {QStringLiteral("عرض عمودي لحروف سور القرآن الكريم 2"), QColor(255, 235, 234)},
        {QStringLiteral("عرض نص القرآن 19 حرف للسطر"), QColor(234, 255, 235)},
    };
    return categories;
}

QString viewLabelCaption(int view)
{
    switch (view) {
    case 0:
        return QStringLiteral(" عرض نص القرآن الكريم آية آية");
    case 1:
        return QStringLiteral(" عرض نص القرآن الكريم حرف حرف");
    case 2:
        return QStringLiteral("عرض سور القرآن الكريم");
    case 3:
        return QStringLiteral("عرض افقي لحروف سور القرآن الكريم");
    case 4:
        return QStringLiteral("قاموس كلمات القرآن الكريم بالتكرار");
    case 5:
        return QStringLiteral("قاموس كلمات القرآن الكريم بدون تكرار");
    case 6:
        return QStringLiteral("عرض حروف سور القرآن الكريم 1");
    case 7:
        return QStringLiteral("عرض حروف سور القرآن الكريم 2");
    case 8:
        return QStringLiteral("عرض نص القرآن 19 حرف للسطر");
    default:
        break;
    }
    return {};
}

Table *viewTable(CorpusStore &store, int view)
{
    switch (view) {
    case 0:
        return store.QuranCDS.get();
    case 1:
        return store.QuranHarfCDS.get();
    case 2:
        return store.SoraCDS.get();
    case 3:
        return &store.ClientDataSet1;
    case 4:
        return store.MotsCDS.get();
    case 5:
        return store.DicMotsCDS.get();
    case 6:
        return store.SoraHarfCDS.get();
    default:
        break;
    }
    return nullptr;
}

} // namespace velmora
