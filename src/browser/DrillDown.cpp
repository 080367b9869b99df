/*
 * Turns a cell of a corpus view into the view and filter text that show the rows behind it, and
 * saves, restores and searches table positions. drillTarget checks the view's table and the cell,
 * then builds a filter from values of that row; it changes no table itself, and hands its result
 * back as a DrillTarget. captureView and restoreTable work as a pair, the first reading the
 * settings that the second puts back in a fixed order. parseSuraVerse and findVerse are the two
 * halves of going to a verse, from typed text to numbers and from numbers to a record position.
 */
#include "DrillDown.h"

#include "corpus/CorpusStore.h"
#include "platform/table/FilterExpression.h"
#include "platform/table/Table.h"

#include <QRegularExpression>

namespace velmora {

namespace {

// Sura 50 with the letter ق asks for SORANO = 50 and that letter in HARF. The letter goes through
// quoteFilterText because HARF is compared as text, while the sura stays a bare number.
QString lettersOf(int sura, const QString &letter)
{
    return QStringLiteral("SORANO = %1 and HARF = %2").arg(sura).arg(quoteFilterText(letter));
}

// Names are decoded as UTF-8 because one caller passes an Arabic field name. A negative result
// means the table has no such field, which callers test before reading a cell.
int fieldOf(const Table &table, const char *name)
{
    return table.fieldIndex(QString::fromUtf8(name));
}

// A lemma or root cell (Arabic or transliterated) of the morphology table
// leads to the occurrences of that lemma or root: its rows, one a segment,
// with the second part of a segment split over two words left out so that
// the rows shown are the occurrences counted. Any other cell leads to the
// segment's verse. An empty lemma or root leads nowhere.
std::optional<DrillTarget> morphologyTarget(const Table &table, int position, int column)
{
    const QString &name = table.fields()[column].name;
    for (const auto &[shown, matched] : {std::pair{"LEMMA", "LEMMA"}, std::pair{"LEMMA_TR", "LEMMA_TR"},
                                         std::pair{"ROOT", "ROOT"}, std::pair{"ROOT_TR", "ROOT_TR"}}) {
        if (name.compare(QLatin1String(shown), Qt::CaseInsensitive) != 0)
            continue;
        // Leaves at once instead of falling through to the verse lookup below, so an empty lemma
        // or root cell does not open a verse.
        if (table.isNullAt(position, column))
            return std::nullopt;
        const int part = fieldOf(table, "PARTNO");
        // Both values are given to one arg call, which fills the places in a single pass. A
        // percent sign followed by a digit inside the cell's text is therefore not taken for
        // another place.
        QString filter = QStringLiteral("%1 = %2").arg(QLatin1String(matched),
                                                       quoteFilterText(table.textAt(position, column)));
        // The condition is added only when the table has a PARTNO field, since the filter would
        // otherwise name a field that is not there.
        if (part >= 0)
            filter += QStringLiteral(" and PARTNO = 1");
        return DrillTarget{View::Morphology, filter};
    }
    const int sura = fieldOf(table, "SORANO");
    const int verse = fieldOf(table, "AIANO");
    if (sura < 0 || verse < 0)
        return std::nullopt;
    return DrillTarget{View::Verses,
                       QStringLiteral("SORANO = %1 and AIANO = %2")
                           .arg(table.integerAt(position, sura))
                           .arg(table.integerAt(position, verse))};
}

} // namespace

std::optional<DrillTarget> suraLetterTarget(int sura, int letterPosition)
{
    // Positions count from 1 while letterOrder counts from 0, so position 28 reads element 27. The
    // range is checked first to keep that index within the list.
    if (letterPosition < 1 || letterPosition > kLetterCount)
        return std::nullopt;
    return DrillTarget{View::Letters, lettersOf(sura, letterOrder()[static_cast<std::size_t>(letterPosition - 1)])};
}

std::optional<DrillTarget> drillTarget(CorpusStore &store, View view, int position, int column)
{
    // Views that bind no table give a null pointer here and end at the next test, which also
    // rejects an inactive table and a row or column out of range. The cases below can then read
    // the row without checking again.
    Table *table = viewBindsTable(view) ? viewTable(store, view) : nullptr;
    if (!table || !table->isActive() || position < 0 || position >= table->recordCount() || column < 0
        || column >= table->fieldCount())
        return std::nullopt;
    switch (view) {
    case View::PerSuraLetters: {
        const int sura = fieldOf(*table, "رقم");
        const QString &name = table->fields()[column].name;
        // Letter columns are recognised by their name being the letter itself, not by their place
        // in the table. The loop counts from 0, hence the letter + 1 passed on. A column that is
        // no letter, such as the sura number, leads nowhere.
        for (int letter = 0; letter < kLetterCount; ++letter) {
            if (sura >= 0 && name == letterOrder()[static_cast<std::size_t>(letter)])
                return suraLetterTarget(table->integerAt(position, sura), letter + 1);
        }
        return std::nullopt;
    }
    // The column clicked does not matter here: sura and letter are both read from the row.
    case View::SuraLetterRows: {
        const int sura = fieldOf(*table, "SORANO");
        const int harf = fieldOf(*table, "HARF");
        if (sura < 0 || harf < 0)
            return std::nullopt;
        return DrillTarget{View::Letters, lettersOf(table->integerAt(position, sura), table->textAt(position, harf))};
    }
    case View::Suras: {
        const int sura = fieldOf(*table, "SoraNo");
        if (sura < 0)
            return std::nullopt;
        return DrillTarget{View::Verses, QStringLiteral("SORANO = %1").arg(table->integerAt(position, sura))};
    }
    case View::Verses: {
        const int sura = fieldOf(*table, "SORANO");
        const int verse = fieldOf(*table, "AIANO");
        if (sura < 0 || verse < 0)
            return std::nullopt;
        return DrillTarget{View::Letters,
                           QStringLiteral("SORANO = %1 and AIANO = %2")
                               .arg(table->integerAt(position, sura))
                               .arg(table->integerAt(position, verse))};
    }
    case View::DistinctWords:
    case View::Words: {
        const int word = fieldOf(*table, "MOT");
        if (word < 0)
            return std::nullopt;
        return DrillTarget{View::Words, QStringLiteral("MOT = %1").arg(quoteFilterText(table->textAt(position, word)))};
    }
    case View::Morphology: return morphologyTarget(*table, position, column);
    default: return std::nullopt;
    }
}

// A null or inactive table leaves the defaults of ViewState, with recNo 0 and no order; only the
// view and the pointer are then recorded.
ViewState captureView(View view, Table *table)
{
    ViewState state;
    state.view = view;
    state.table = table;
    if (table && table->isActive()) {
        state.filter = table->filter();
        state.filtered = table->filtered();
        state.folding = table->filterFolding();
        state.order = table->indexFieldNames();
        state.indexName = table->indexName();
        state.recNo = table->recNo();
    }
    return state;
}

void restoreTable(const ViewState &state)
{
    Table *table = state.table;
    if (!table || !table->isActive())
        return;
    // Filtering is switched off while the folding and the expression are replaced, so the old
    // expression is not in force with the new folding, nor the reverse. It comes back on only
    // after the order is set, and only if it was on.
    table->setFiltered(false);
    table->setFilterFolding(state.folding);
    table->setFilter(state.filter);
    // An order is held either by index name or by a list of fields. A captured name wins; the
    // field list is used when the name is empty.
    if (!state.indexName.isEmpty())
        table->setIndexName(state.indexName);
    else
        table->setIndexFieldNames(state.order);
    table->setFiltered(state.filtered);
    // The record number comes last because it counts within the restored order and filter; set
    // earlier, it would point at another row.
    if (state.recNo > 0)
        table->setRecNo(state.recNo);
}

std::optional<std::pair<int, int>> parseSuraVerse(const QString &text)
{
    // Digits of other scripts are rewritten as 0 to 9 first, because the pattern's \d matches
    // ASCII digits only and toInt reads no others. Thus ٥٠:٣ becomes 50:3.
    QString digits;
    for (const QChar c : text.trimmed())
        digits.append(c.isDigit() ? QChar(u'0' + c.digitValue()) : c);
    // A separator is required, so 503 does not match, while 50 - 3 does. At most three digits a
    // side keeps toInt from overflowing. Whether such a sura or verse exists is not checked here:
    // 999:999 gives (999, 999).
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,3})\\s*[:/ ,.\\-]\\s*(\\d{1,3})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(digits);
    if (!match.hasMatch())
        return std::nullopt;
    return std::make_pair(match.captured(1).toInt(), match.captured(2).toInt());
}

bool viewHasVerses(View view)
{
    return view == View::Verses || view == View::Letters || view == View::Words || view == View::Morphology;
}

int findVerse(const Table &table, int sura, int verse)
{
    const int suraField = table.fieldIndex(QStringLiteral("SORANO"));
    const int verseField = table.fieldIndex(QStringLiteral("AIANO"));
    if (!table.isActive() || suraField < 0 || verseField < 0)
        return -1;
    // Walks from the first position, so where a verse has several rows, as with its letters, the
    // earliest in the current order is returned. The cost grows with the number of records shown.
    for (int position = 0; position < table.recordCount(); ++position) {
        if (table.integerAt(position, suraField) == sura && table.integerAt(position, verseField) == verse)
            return position;
    }
    return -1;
}

} // namespace velmora
