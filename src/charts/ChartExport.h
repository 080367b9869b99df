#pragma once

// Writing a chart to a picture file in Data/Out: PNG through QImage, SVG
// through QSvgGenerator, both painted by the same function that draws the
// chart on screen.

#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QRect;

namespace velmora {

enum class PictureFormat { Png, Svg };

// Paints a chart into `target` (which starts at 0,0 and has the export size).
using ChartPainter = std::function<void(QPainter &painter, const QRect &target)>;

// The smallest and largest side of an exported picture, in pixels.
inline constexpr int kMinPictureSide = 100;
inline constexpr int kMaxPictureSide = 5000;

// "Data/Out/<date>_<time>_<chartName><suffix>.<ext>" under the program
// folder (the folder matched without regard to case; Documents/Velmora
// when that folder cannot be written), with the date and
// time of the program's format; suffix empty, or "_2", "_3" … for the
// attempts after the first.
QString chartFileName(const QString &chartName, PictureFormat format, int attempt = 1);

// Writes the picture at `size` and returns the file written. An existing
// file is never replaced: a taken name moves on to the next suffix. A size
// out of range, or a file that cannot be created or written, throws Error
// naming the file (or the size) and the reason.
QString exportChart(const QString &chartName, PictureFormat format, QSize size, const ChartPainter &paint);

} // namespace velmora
