#include "CsvWriter.h"

#include "platform/services/Error.h"

#include <QSaveFile>
#include <QSysInfo>

namespace velmora {

namespace {

// Suspends the controls bound to a table for as long as it lives.
class ControlsSuspended
{
public:
    explicit ControlsSuspended(Table &table) : m_table(table) { m_table.disableControls(); }
    ~ControlsSuspended() { m_table.enableControls(); }
    ControlsSuspended(const ControlsSuspended &) = delete;
    ControlsSuspended &operator=(const ControlsSuspended &) = delete;

private:
    Table &m_table;
};

// Writes the UTF-16 code units of `text`, low byte first, without a
// byte-order mark.
bool writeUtf16LittleEndian(QIODevice &device, const QString &text)
{
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        const qint64 size = text.size() * qint64(2);
        return device.write(reinterpret_cast<const char *>(text.utf16()), size) == size;
    } else {
        QByteArray bytes(text.size() * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text.at(i).unicode();
            bytes[2 * i] = static_cast<char>(unit & 0xFF);
            bytes[2 * i + 1] = static_cast<char>(unit >> 8);
        }
        return device.write(bytes) == bytes.size();
    }
}

[[noreturn]] void cannotCreate(const QString &fileName, const QString &reason)
{
    throw Error(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason));
}

} // namespace

void requireOpenForExport(const Table &table)
{
    if (!table.isActive())
        throw Error(QStringLiteral("The table %1 is not open: there is nothing to export").arg(table.name()));
}

void SaveToCSVFile(const QString &AFileName, Table &qDataSet)
{
    requireOpenForExport(qDataSet);

    // Appends the value between double quotes, unchanged.
    const auto DblQuotedStr = [](QString &target, const QString &Value) {
        target += QLatin1Char('"');
        target += Value;
        target += QLatin1Char('"');
    };
    // Joins a quoted value to a row in place; a quoted value is never empty,
    // so only the first value of a row goes without a leading comma.
    const auto AddToString = [&](QString &ABaseValue, const QString &AFieldValue) {
        if (!ABaseValue.isEmpty())
            ABaseValue += QLatin1Char(',');
        DblQuotedStr(ABaseValue, AFieldValue);
    };
    static const QString kRowEnd = QStringLiteral("\r\n");

    const int DataCols = qDataSet.fieldCount();
    QString text; // the whole file, built in memory and saved at the end

    QString RowValue;
    for (int i = 0; i < DataCols; ++i)
        AddToString(RowValue, qDataSet.field(i).fieldName());
    text += RowValue;
    text += kRowEnd;

    {
        ControlsSuspended suspended(qDataSet);
        qDataSet.first();
        while (!qDataSet.eof()) {
            RowValue.resize(0); // keeps its capacity for the next row
            for (int i = 0; i < DataCols; ++i)
                AddToString(RowValue, qDataSet.field(i).asString());
            text += RowValue;
            text += kRowEnd;
            qDataSet.next();
        }
    }

    // QSaveFile writes beside the destination and renames into place on commit.
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly))
        cannotCreate(AFileName, file.errorString());
    if (!writeUtf16LittleEndian(file, text))
        cannotCreate(AFileName, file.errorString());
    if (!file.commit())
        cannotCreate(AFileName, file.errorString());
}

} // namespace velmora
