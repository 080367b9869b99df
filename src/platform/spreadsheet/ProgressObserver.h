#pragma once

#include <QString>

namespace velmora::spreadsheet {

// Told by the real backend while a visible application fills cells, so the
// user can watch an export as the visible application let them.
class ProgressObserver
{
public:
    virtual ~ProgressObserver() = default;
    virtual void shown(const QString &caption) = 0; // Visible set true, or Caption set while visible
    virtual void cellsWritten(int count) = 0;       // running count of cells set
    virtual void closed() = 0;                      // Quit, or Visible set false
};

// Installs the observer (not owned; nullptr: none) and returns the previous one.
ProgressObserver *setProgressObserver(ProgressObserver *observer);
ProgressObserver *progressObserver();

} // namespace velmora::spreadsheet
