#pragma once

#include "platform/services/Messages.h"

namespace velmora {

// Shows the program's messages in real message boxes: the text, an OK
// button and the application title as caption; errors with the error icon.
class MessageBoxHandler : public MessageHandler
{
public:
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    void showFileMessage(const QString &text, const QString &filePath) override;
};

} // namespace velmora
