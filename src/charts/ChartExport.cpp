#include "ChartExport.h"

#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/Services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace velmora {

namespace {

// Names tried before giving up; one second of exports cannot take them all.
constexpr int kMaxAttempts = 1000;

void writePng(QFile &file, QSize size, const ChartPainter &paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRect(QPoint(0, 0), size));
    }
    if (!image.save(&file, "PNG"))
        throw Error(QCoreApplication::translate("Charts", "Could not write the picture file %1: %2")
                        .arg(file.fileName(), file.errorString()));
}

void writeSvg(QFile &file, QSize size, const QString &title, const ChartPainter &paint)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator))
        throw Error(QCoreApplication::translate("Charts", "Could not write the picture file %1")
                        .arg(file.fileName()));
    paint(painter, QRect(QPoint(0, 0), size));
    painter.end();
    if (file.error() != QFileDevice::NoError)
        throw Error(QCoreApplication::translate("Charts", "Could not write the picture file %1: %2")
                        .arg(file.fileName(), file.errorString()));
}

} // namespace

QString chartFileName(const QString &chartName, PictureFormat format, int attempt)
{
    const QDateTime now = currentDateTime();
    const QString folder = exportFolder(QStringLiteral("Data/Out/"));
    const QString suffix = attempt > 1 ? QStringLiteral("_%1").arg(attempt) : QString();
    const QString extension = format == PictureFormat::Png ? QStringLiteral(".png") : QStringLiteral(".svg");
    return folder + formatShortDate(now.date()) + QLatin1Char('_') + formatLongTime(now.time()) + QLatin1Char('_')
        + chartName + suffix + extension;
}

QString exportChart(const QString &chartName, PictureFormat format, QSize size, const ChartPainter &paint)
{
    if (size.width() < kMinPictureSide || size.height() < kMinPictureSide || size.width() > kMaxPictureSide
        || size.height() > kMaxPictureSide)
        throw Error(QCoreApplication::translate(
                        "Charts", "Picture size %1 × %2 is out of range: each side must be from %3 to %4 pixels")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMinPictureSide)
                        .arg(kMaxPictureSide));

    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const QString name = chartFileName(chartName, format, attempt);
        QFile file(name);
        // NewOnly creates the file or fails: an existing file is left alone.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(name))
                continue;
            throw Error(QCoreApplication::translate("Charts", "Could not create the picture file %1: %2")
                            .arg(name, file.errorString()));
        }
        try {
            if (format == PictureFormat::Png)
                writePng(file, size, paint);
            else
                writeSvg(file, size, chartName, paint);
            file.close();
            if (file.error() != QFileDevice::NoError)
                throw Error(QCoreApplication::translate("Charts", "Could not write the picture file %1: %2")
                                .arg(name, file.errorString()));
        } catch (...) {
            // A half-written picture is of no use to anyone.
            file.remove();
            throw;
        }
        return name;
    }
    throw Error(QCoreApplication::translate("Charts", "Could not find a free name for the picture file %1")
                    .arg(chartFileName(chartName, format)));
}

} // namespace velmora
