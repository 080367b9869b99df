#pragma once

#include <QApplication>
#include <QComboBox>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace velmora::pictures {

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

// The control of `window` named `name`. A tool that asks for a control the
// window no longer has stops there, naming it.
template <class T> T *control(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no control named %s\n", name);
        std::exit(3);
    }
    return found;
}

// Chooses the item of the combo box `box` whose data is `value`.
template <class T> void choose(const QObject &window, const char *box, T value)
{
    auto *combo = control<QComboBox>(window, box);
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(value)));
}

} // namespace velmora::pictures
