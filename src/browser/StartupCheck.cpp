/*
 * Boxes become single calls to fprintf in the locale's encoding; only errors raise the count that
 * decides the start-up check's exit code.
 */
#include "StartupCheck.h"

#include <cstdio>

namespace velmora {

void StartupCheck::showMessage(const QString &text)
{
    std::fprintf(stderr, "velmora: message box: %s\n", text.toLocal8Bit().constData());
}

void StartupCheck::showError(const QString &text)
{
    ++m_errors;
    std::fprintf(stderr, "velmora: error box: %s\n", text.toLocal8Bit().constData());
}

} // namespace velmora
