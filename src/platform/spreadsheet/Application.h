#pragma once

// The spreadsheet application as the export writers drive it: an
// application with its workbooks, a workbook with its worksheets, a
// worksheet with its cells and ranges, a range with its font. Each member
// stands for one call the writers make; a failing call throws
// velmora::Error with the application's own words.
//
// Ownership: the application owns its workbooks and they own their
// worksheets (references stay valid until Quit or destruction). Ranges are
// handed out by value (unique_ptr) and live as long as the caller keeps them.

#include "CellStore.h"

#include "platform/services/NewFile.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>

namespace velmora::spreadsheet {

// Constants of the application.
inline constexpr int kWBATWorksheet = -4167; // a new workbook with one worksheet
inline constexpr int kCenter = -4108;        // horizontal alignment: centred

// Told while a save writes the file: the rows written so far and the rows
// to write, over all sheets. Returning false stops the save: no file is
// left and SaveCancelled is thrown.
using SaveProgress = std::function<bool(int rowsWritten, int totalRows)>;

// Thrown by a save that its SaveProgress stopped. Not an Error: the caller
// decides what a stop by the user means.
class SaveCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "The save was stopped"; }
};

class Font
{
public:
    virtual ~Font() = default;
    // A 24-bit colour number with red in the low byte, blue in the high one.
    virtual void setColor(int color) = 0;
    // "Regular", "Bold", "Italic", "Bold Italic"; any other value (such as
    // the integer 0) gives the regular style.
    virtual void setFontStyle(const QVariant &style) = 0;
    virtual void setSize(int points) = 0;
    virtual void setName(const QString &name) = 0;
};

class Range
{
public:
    virtual ~Range() = default;
    // The whole rows that this range spans.
    virtual std::unique_ptr<Range> entireRow() = 0;
    virtual Font &font() = 0;
    virtual void setHorizontalAlignment(int alignment) = 0;
    // Fits the widths of the range's columns to their content.
    virtual void autoFit() = 0;
    // Element (r, c) of `values` goes to the r-th row and c-th column of the range.
    virtual void setValue(const ValueArray &values) = 0;
};

class Cells
{
public:
    virtual ~Cells() = default;
    // Cells.Item(row, col) = value; row and column from 1. The value is an
    // int, a QString, or null for an empty cell.
    virtual void setItem(int row, int col, const QVariant &value) = 0;
};

class Worksheet
{
public:
    virtual ~Worksheet() = default;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual Cells &cells() = 0;
    virtual std::unique_ptr<Range> columns() = 0;                                         // all columns
    virtual std::unique_ptr<Range> range(const QString &cell1, const QString &cell2) = 0; // "A1", "H2"
    // Saves the workbook that holds this worksheet.
    virtual QString saveAs(const OutputPlacement &fileName) = 0;
    virtual void disconnect() = 0;
};

class Workbook
{
public:
    virtual ~Workbook() = default;
    virtual Worksheet &worksheet(int index) = 0; // from 1
    // Writes the workbook and places it by `fileName`'s rule (the window's:
    // under its first free name, no file ever replaced); returns the name.
    virtual QString saveAs(const OutputPlacement &fileName) = 0;
    virtual void disconnect() = 0;
};

class Workbooks
{
public:
    virtual ~Workbooks() = default;
    // `templ`: kWBATWorksheet, or null for the application's default.
    virtual void add(const QVariant &templ) = 0;
    virtual Workbook &item(int index) = 0; // from 1
};

class Application
{
public:
    virtual ~Application() = default;
    virtual void connect() = 0;
    virtual void disconnect() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual void setDisplayAlerts(bool displayAlerts) = 0;
    virtual Workbooks &workbooks() = 0;
    // Closes the application, discarding anything unsaved.
    virtual void quit() = 0;
    // Reports every later save of this application's workbooks to
    // `progress` (empty: none). An application that cannot report ignores it.
    virtual void setSaveProgress(const SaveProgress & /*progress*/) { }
};

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// Starts the spreadsheet application. The default factory gives the xlsx
// backend; tests install a recording fake or one that fails. Failing to
// start is the factory throwing.
std::unique_ptr<Application> createApplication();
// Installs `factory` (an empty function restores the default) and returns
// the previous one.
ApplicationFactory setApplicationFactory(ApplicationFactory factory);

// Row and column (from 1) of an A1-style reference such as "AJ115";
// velmora::Error for anything else.
struct CellRef
{
    int row = 0;
    int col = 0;
};
CellRef parseCellRef(const QString &text);

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxCols = 16384;

} // namespace velmora::spreadsheet
