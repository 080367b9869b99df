/*
 * Turns a table's state into short texts for the status bar and keeps three labels showing them.
 * The free functions build each text from a table pointer and hold no state, and refresh() passes
 * the source's current data set through three of them. Changes of data set, structure or order
 * refresh at once, while cursor moves are gathered into one later refresh.
 */
#include "StatusInfo.h"

#include "corpus/CorpusCheck.h"
#include "platform/table/Table.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QLocale>
#include <QStatusBar>
#include <QTextDocument>

namespace velmora {

QString groupedNumber(qint64 value)
{
    // Fixed to US English, so the digits and commas don't follow the system's locale; built once,
    // on the first call.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value);
}

QString recordStatusText(const Table *table)
{
    // Null is tested first, as every later line calls the table.
    if (!table || !table->isActive())
        return QStringLiteral("0 / 0");
    const QString position = groupedNumber(table->recNo());
    const QString count = groupedNumber(table->recordCount());
    // All three values go into one arg() call, which fills the places in a single pass.
    if (table->filterActive())
        return QCoreApplication::translate("StatusInfo", "%1 / %2 من %3")
            .arg(position, count, groupedNumber(table->totalRecordCount()));
    return QStringLiteral("%1 / %2").arg(position, count);
}

QString orderStatusText(const Table *table)
{
    if (!table || !table->isActive())
        return QString();
    QStringList fields = table->indexFieldNames();
    // The index name is only a fallback for an order that lists no fields. Fields SORANO and AIANO
    // are joined with the Arabic comma; with neither fields nor a name, the record order is
    // reported.
    if (fields.isEmpty() && !table->indexName().isEmpty())
        fields = {table->indexName()};
    if (fields.isEmpty())
        return QCoreApplication::translate("StatusInfo", "الترتيب: ترتيب السجلات");
    return QCoreApplication::translate("StatusInfo", "الترتيب: %1 تصاعدي ↑")
        .arg(fields.join(QCoreApplication::translate("StatusInfo", "، ", "between the names of the ordering fields")));
}

QString filterStatusText(const Table *table)
{
    if (!table || !table->filterActive())
        return QCoreApplication::translate("StatusInfo", "بدون ترشيح");
    // The expression reads left to right inside the right-to-left bar:
    // isolated, its Arabic values stay in place.
    return QCoreApplication::translate("StatusInfo", "مرشح: %1").arg(QChar(0x2066) + table->filter() + QChar(0x2069));
}

QString profileStatusText(const QString &profile, const CorpusCheck &check)
{
    // The translation is looked up under "TFormExport", unlike the other texts here, so changing
    // the context would lose it. The finished text is then the argument of the second template, so
    // a "%1" inside a profile name stays as written.
    const QString text = QCoreApplication::translate("TFormExport", "المدونة: %1").arg(profile);
    if (!check.inconsistent())
        return text;
    return QCoreApplication::translate("StatusInfo", "%1 — غير متسقة").arg(text);
}

QString profileToolTip(const QString &folder, const CorpusCheck &check)
{
    const QString text = check.inconsistent() ? folder + QLatin1Char('\n') + check.message() : folder;
    // A tooltip takes markup when it looks like some: escaped, it is shown
    // as written.
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

// The bar is the parent of this object and of the labels, so it deletes them. The source is only
// referenced and must outlive every refresh.
StatusInfo::StatusInfo(DataSource &source, QStatusBar *bar)
    : QObject(bar)
    , m_source(source)
{
    recordLabel = new QLabel(bar);
    orderLabel = new QLabel(bar);
    filterLabel = new QLabel(bar);
    // The values of a filter come from the table's files: never markup.
    for (QLabel *label : {recordLabel, orderLabel, filterLabel})
        label->setTextFormat(Qt::PlainText);
    recordLabel->setToolTip(QCoreApplication::translate("StatusInfo", "السجل الحالي / عدد السجلات"));
    bar->addWidget(recordLabel);
    bar->addWidget(orderLabel);
    bar->addWidget(filterLabel, 1);
    connect(&source, &DataSource::dataSetChanged, this, &StatusInfo::refresh);
    connect(&source, &DataSource::structureChanged, this, &StatusInfo::refresh);
    connect(&source, &DataSource::orderChanged, this, &StatusInfo::refresh);
    connect(&source, &DataSource::cursorMoved, this, &StatusInfo::scheduleRefresh);
    refresh();
}

void StatusInfo::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // With this object as context, the timer's call is dropped if the object goes first. The flag
    // is cleared before refresh(), so a later move can queue again: ten moves in one turn of the
    // loop give one refresh.
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        refresh();
    });
}

void StatusInfo::refresh()
{
    const Table *table = m_source.dataSet();
    recordLabel->setText(recordStatusText(table));
    orderLabel->setText(orderStatusText(table));
    filterLabel->setText(filterStatusText(table));
}

} // namespace velmora
