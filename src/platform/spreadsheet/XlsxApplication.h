#pragma once

// The spreadsheet application of this program: the workbook lives in
// memory and SaveAs writes it as an .xlsx file with libxlsxwriter. While
// visible it reports to the progress observer, so the user can watch the
// cells being filled.

#include "Application.h"
#include "SheetModel.h"

#include <memory>
#include <utility>
#include <vector>

namespace velmora::spreadsheet {

class XlsxApplication;
class XlsxWorkbook;

class XlsxWorksheet final : public Worksheet, private Cells
{
public:
    XlsxWorksheet(XlsxWorkbook &workbook, QString name);

    QString name() const override { return m_model.name(); }
    void setName(const QString &name) override;
    Cells &cells() override { return *this; }
    std::unique_ptr<Range> columns() override;
    std::unique_ptr<Range> range(const QString &cell1, const QString &cell2) override;
    QString saveAs(const OutputPlacement &fileName) override;
    void disconnect() override { }

    SheetModel &model() { return m_model; }
    const SheetModel &model() const { return m_model; }
    XlsxApplication &application();

private:
    void setItem(int row, int col, const QVariant &value) override;

    XlsxWorkbook &m_workbook;
    SheetModel m_model;
};

class XlsxWorkbook final : public Workbook
{
public:
    explicit XlsxWorkbook(XlsxApplication &application);

    Worksheet &worksheet(int index) override;
    QString saveAs(const OutputPlacement &fileName) override;
    void disconnect() override { }

    XlsxApplication &application() { return m_application; }
    bool hasSheetNamed(const QString &name, const XlsxWorksheet *except) const;

private:
    XlsxApplication &m_application;
    std::vector<std::unique_ptr<XlsxWorksheet>> m_sheets;
};

class XlsxApplication final : public Application, private Workbooks
{
public:
    XlsxApplication() = default;
    ~XlsxApplication() override;

    void connect() override { }
    void disconnect() override { }
    void setVisible(bool visible) override;
    void setCaption(const QString &caption) override;
    void setDisplayAlerts(bool displayAlerts) override;
    Workbooks &workbooks() override;
    void quit() override;
    void setSaveProgress(const SaveProgress &progress) override { m_saveProgress = progress; }

    bool visible() const { return m_visible; }
    const QString &caption() const { return m_caption; }
    const SaveProgress &saveProgress() const { return m_saveProgress; }

    // Called by the worksheets.
    void requireRunning() const;
    void cellsSet(qint64 count);
    void reportProgress(); // pending cell count, before any other call

private:
    void add(const QVariant &templ) override;
    Workbook &item(int index) override;
    void close();

    bool m_visible = false;
    bool m_displayAlerts = true;
    bool m_quit = false;
    QString m_caption; // none until the writer gives one
    std::vector<std::unique_ptr<XlsxWorkbook>> m_workbooks;
    qint64 m_cellsSet = 0;
    qint64 m_cellsReported = 0;
    SaveProgress m_saveProgress;
};

} // namespace velmora::spreadsheet
