/*
 * Hands message texts to one process-wide handler, read afresh at each call, and drops them
 * silently while none is installed; titles and memory texts are translated at each call.
 */
#include "Messages.h"

namespace velmora {

namespace {
// Nothing here deletes the handler, so it must be replaced or reset before it is destroyed.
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
    return QCoreApplication::translate("Messages", kApplicationTitle);
}

QString notEnoughMemoryMessage(MemoryTask task, const QString &what)
{
    switch (task) {
    case MemoryTask::LoadCorpus:
        return QCoreApplication::translate("Messages", "لا تكفي الذاكرة لتحميل جداول المدونة من %1").arg(what);
    case MemoryTask::Export:
        return QCoreApplication::translate("Messages", "لا تكفي الذاكرة لتصدير الجدول %1؛ لم يكتب أي ملف").arg(what);
    // Leaves the switch for the general text below, which ignores `what`; a value outside the
    // enumeration ends there too.
    case MemoryTask::Action: break;
    }
    return QCoreApplication::translate("Messages", "لا تكفي الذاكرة لإتمام هذا العمل");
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
