#pragma once

// The main window's status bar: the current record and the count, the
// order, and whether a filter is on.

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace velmora {

class DataSource;
class Table;
struct CorpusCheck;

// A number with its thousands grouped by ",": 322604 → "322,604".
QString groupedNumber(qint64 value);

// "1,204 / 322,604"; with a filter on, the count of every record follows:
// "12 / 57 من 322,604".
QString recordStatusText(const Table *table);
// "الترتيب: SORANO تصاعدي", or the record order.
QString orderStatusText(const Table *table);
// "مرشح: SORANO = 50" (the expression isolated left to right) or "بدون ترشيح".
QString filterStatusText(const Table *table);

// "المدونة: tanzil", followed by "— غير متسقة" when the corpus's tables
// disagree. Shown as plain text: the profile's name comes from a file.
QString profileStatusText(const QString &profile, const CorpusCheck &check);
// The folder, and the first disagreement when there is one, as a tooltip
// that shows them literally.
QString profileToolTip(const QString &folder, const CorpusCheck &check);

// Three labels in a status bar, kept up to date from the data source.
class StatusInfo : public QObject
{
    Q_OBJECT

public:
    StatusInfo(DataSource &source, QStatusBar *bar);

    void refresh();
    // A cursor move refreshes the labels once the event loop turns, so a
    // walk over every record (an export) lays out the status bar once, not
    // once per record.
    void scheduleRefresh();

    QLabel *recordLabel = nullptr;
    QLabel *orderLabel = nullptr;
    QLabel *filterLabel = nullptr;

private:
    DataSource &m_source;
    bool m_refreshPending = false;
};

} // namespace velmora
