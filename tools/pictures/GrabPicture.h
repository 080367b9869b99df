#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstdio>

namespace velmora::test {

// Writes a picture of `window` to `path` once pending paints are done, and
// says on the console whether it could. Shared by the picture tools.
inline void save(QWidget &window, const QString &path)
{
    QApplication::processEvents();
    if (!window.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("wrote %s\n", qPrintable(path));
}

} // namespace velmora::test
