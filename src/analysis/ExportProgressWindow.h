#pragma once

#include "platform/spreadsheet/ProgressObserver.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;

namespace velmora {

// A small window that shows how many cells the spreadsheet backend has
// filled while an export runs, standing in for the visible spreadsheet
// application. The export blocks the event loop, so the count is painted
// directly, at most every few tens of milliseconds.
class ExportProgressWindow : public QWidget, public spreadsheet::ProgressObserver
{
    Q_OBJECT

public:
    explicit ExportProgressWindow(QWidget *parent = nullptr);

    void shown(const QString &caption) override;
    void cellsWritten(int count) override;
    void closed() override;

    int lastCount() const { return m_count; }
    QString countText() const;

private:
    QLabel *m_countLabel;
    QElapsedTimer m_sincePaint;
    int m_count = 0;
};

} // namespace velmora
