#pragma once

#include "platform/services/Messages.h"

class QMessageBox;

namespace velmora {

// Shows the program's messages in real message boxes: the text, an OK
// button and the application title as caption; errors with the error icon.
// Any progress dialog closes before a box opens.
class MessageBoxHandler : public MessageHandler
{
public:
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    void showFileMessage(const QString &text, const QString &filePath) override;
};

// Keeps `box` within its screen: a text too long for it is cut to its
// first lines, ending in "…", and given whole in the box's details, which
// scroll.
void fitMessageBoxToScreen(QMessageBox &box);

} // namespace velmora
