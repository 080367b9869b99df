#pragma once

#include "common/RecordingMessages.h"
#include "platform/services/Messages.h"
#include "platform/table/Table.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace velmora::test {

struct FieldSpec
{
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0;
};

// An open table with the fields and rows given; a null QVariant leaves the
// field without a value.
std::unique_ptr<Table> makeTable(const QString &name, const std::vector<FieldSpec> &fields,
                                 const std::vector<std::vector<QVariant>> &rows);

QByteArray readFile(const QString &path);
QStringList filesIn(const QString &folder); // names, hidden ones included

// An .xlsx read back without libxlsxwriter: the entries are taken out with
// the unzip tool and parsed with QXmlStreamReader.
struct XlsxFont
{
    QString rgb; // "FF000080"; empty: not given
    QString size;
    QString name;
    bool bold = false;
    bool italic = false;
};

struct XlsxCell
{
    QString type;  // the t attribute: "" for numbers, "inlineStr", "s", "str"
    QString value; // the number's digits or the text
    int style = 0;
};

struct XlsxBook
{
    QStringList sheetNames;
    QString dimension;                  // of the first sheet
    std::map<QString, XlsxCell> cells;  // first sheet, by reference ("AJ115")
    std::map<int, int> rowStyles;       // row -> style of rows with their own format
    std::map<int, double> columnWidths; // column (from 1) -> width
    struct Columns
    {
        int min = 0, max = 0, style = 0;
    };
    std::vector<Columns> columnRanges; // the <col> elements, in order
    std::vector<XlsxFont> fonts;
    std::vector<int> xfFonts;          // cellXfs: style -> font index
    std::vector<QString> xfAlignments; // cellXfs: style -> horizontal alignment

    const XlsxFont &fontOf(int style) const
    {
        return fonts.at(static_cast<std::size_t>(xfFonts.at(static_cast<std::size_t>(style))));
    }
    const XlsxFont &cellFont(const QString &ref) const { return fontOf(cells.at(ref).style); }
};

XlsxBook readXlsx(const QString &path);

} // namespace velmora::test
