#pragma once

#include "platform/services/Messages.h"

namespace velmora {

// Stands in for the message boxes when the program only checks that it
// starts (--check-start): each box is written to the standard error
// instead of waiting for a click, and the error boxes are counted.
class StartupCheck : public MessageHandler
{
public:
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;

    int errorCount() const { return m_errors; }

private:
    int m_errors = 0;
};

} // namespace velmora
