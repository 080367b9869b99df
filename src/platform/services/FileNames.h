#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// File names as the system holds them: bytes. A name given on the command
// line need not be UTF-8, and Qt's own conversion replaces the bytes it
// cannot read, so that the file written would have another name. These two
// keep every name byte for byte: UTF-8 is read as text, and each byte that
// is not part of valid UTF-8 is held as one of the unpaired code units
// U+DC80..U+DCFF, which valid UTF-8 never gives, and written back as that
// byte.
QString fileNameFromNative(const QByteArray &bytes);
QByteArray nativeFileName(const QString &name);

} // namespace velmora
