/*
 * Keeps one process-wide observer pointer; the setter hands back the previous one so that a caller
 * can restore it.
 */
#include "ProgressObserver.h"

namespace velmora::spreadsheet {

namespace {
ProgressObserver *g_observer = nullptr;
}

ProgressObserver *setProgressObserver(ProgressObserver *observer)
{
    ProgressObserver *previous = g_observer;
    g_observer = observer;
    return previous;
}

ProgressObserver *progressObserver()
{
    return g_observer;
}

} // namespace velmora::spreadsheet
