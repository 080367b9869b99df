/*
 * Writes a chart to a new picture file, with the drawing itself left to the painter function
 * passed in. exportChart checks the size, opens a NewFile, lets the PNG or SVG writer fill its
 * device, and calls place() last to give the file its final name. An exception on the way skips
 * place().
 */
#include "ChartExport.h"

#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/NewFile.h"
#include "platform/services/Clock.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace velmora {

namespace {

void writePng(QIODevice &file, QSize size, const ChartPainter &paint)
{
    // A new QImage holds undefined pixels, hence the white fill before painting. At four bytes a
    // pixel, the largest allowed picture of 5000 by 5000 takes 100,000,000 bytes.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved; an image should not be read
        // while a painter is still active on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRect(QPoint(0, 0), size));
    }
    if (!image.save(&file, "PNG"))
        throw Error(QCoreApplication::translate("Charts", "Could not write the picture file %1: %2")
                        .arg(file.objectName(), file.errorString()));
}

void writeSvg(QIODevice &file, QSize size, const QString &title, const ChartPainter &paint)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    // The view box equals the size, so one drawing unit is one pixel, as in the PNG. These
    // settings must be made before the painter begins.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator))
        throw Error(
            QCoreApplication::translate("Charts", "Could not write the picture file %1").arg(file.objectName()));
    paint(painter, QRect(QPoint(0, 0), size));
    // The generator keeps no error of its own: a write that failed is
    // reported by NewFile::place, with the system's reason.
    painter.end();
}

} // namespace

QString chartFileName(const QString &chartName, PictureFormat format, int attempt)
{
    // Date and time come from one reading of the clock, so a name built around midnight cannot mix
    // two days.
    const QDateTime now = currentDateTime();
    const QString folder = exportFolder(QStringLiteral("Data/Out/"));
    // Attempt 1 adds nothing, attempt 3 adds "_3".
    const QString suffix = attempt > 1 ? QStringLiteral("_%1").arg(attempt) : QString();
    const QString extension = format == PictureFormat::Png ? QStringLiteral(".png") : QStringLiteral(".svg");
    return folder + formatShortDate(now.date()) + QLatin1Char('_') + formatLongTime(now.time()) + QLatin1Char('_')
        + chartName + suffix + extension;
}

QString exportChart(const QString &chartName, PictureFormat format, QSize size, const ChartPainter &paint)
{
    // Checked before any file is opened, so a refused size leaves nothing behind. Both limits are
    // allowed: 100 and 5000 pass, 99 and 5001 throw.
    if (size.width() < kMinPictureSide || size.height() < kMinPictureSide || size.width() > kMaxPictureSide
        || size.height() > kMaxPictureSide)
        throw Error(QCoreApplication::translate(
                        "Charts", "Picture size %1 × %2 is out of range: each side must be from %3 to %4 pixels")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMinPictureSide)
                        .arg(kMaxPictureSide));

    // Written under a temporary name and given the first free name of the
    // export rule once complete: an existing file is never replaced, and a
    // half-written picture never appears.
    NewFile file(FileNaming(chartFileName(chartName, format)));
    if (format == PictureFormat::Png)
        writePng(file.device(), size, paint);
    else
        writeSvg(file.device(), size, chartName, paint);
    return file.place();
}

} // namespace velmora
