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

} // namespace velmora
