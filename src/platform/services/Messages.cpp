/*
 * Passes each message to the one installed handler and drops it when there is none, so callers
 * need not check.
 */
#include "Messages.h"

namespace velmora {

namespace {
MessageHandler *g_handler = nullptr;
}

MessageHandler *setMessageHandler(MessageHandler *handler)
{
    MessageHandler *previous = g_handler;
    g_handler = handler;
    return previous;
}

QString applicationTitle()
{
    // Translated on each call, so the title follows a translator installed later.
    return QCoreApplication::translate("Messages", kApplicationTitle);
}

void showMessage(const QString &text)
{
    if (g_handler)
        g_handler->showMessage(text);
}

void showError(const QString &text)
{
    if (g_handler)
        g_handler->showError(text);
}

void showFileMessage(const QString &text, const QString &filePath)
{
    if (g_handler)
        g_handler->showFileMessage(text, filePath);
}

} // namespace velmora
