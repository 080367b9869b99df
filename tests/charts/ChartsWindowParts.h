#pragma once

// The charts window's controls, reached by their object names.

#include "charts/HeatMapView.h"
#include "charts/SuraPicker.h"

#include <QtCharts/QChartView>

#include <QCheckBox>
#include <QComboBox>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QString>
#include <QTabWidget>
#include <QVariant>

#include <stdexcept>
#include <string>

namespace velmora::test {

// The child of `window` named `name`; throws when there is none, so that a
// renamed control fails the test that looks for it.
template <class T> T *part(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control named ") + name);
    return found;
}

// Every control of a charts window; the window creates them once.
struct ChartsWindowParts
{
    explicit ChartsWindowParts(const QObject &window)
        : pages(part<QTabWidget>(window, "pages"))
        , firstSelection(part<SuraPicker>(window, "firstSelection"))
        , secondSelection(part<SuraPicker>(window, "secondSelection"))
        , compareBox(part<QCheckBox>(window, "compareBox"))
        , letterOrderBox(part<QComboBox>(window, "letterOrderBox"))
        , letterChart(part<QChartView>(window, "letterChart"))
        , heatOrderBox(part<QComboBox>(window, "heatOrderBox"))
        , heatValueBox(part<QComboBox>(window, "heatValueBox"))
        , heatScroll(part<QScrollArea>(window, "heatScroll"))
        , heatMap(part<HeatMapView>(window, "heatMap"))
        , sizeMeasureBox(part<QComboBox>(window, "sizeMeasureBox"))
        , sizeStyleBox(part<QComboBox>(window, "sizeStyleBox"))
        , sizeOrderBox(part<QComboBox>(window, "sizeOrderBox"))
        , sizeChart(part<QChartView>(window, "sizeChart"))
        , exportWidth(part<QSpinBox>(window, "exportWidth"))
        , exportHeight(part<QSpinBox>(window, "exportHeight"))
        , exportPngButton(part<QPushButton>(window, "exportPngButton"))
        , exportSvgButton(part<QPushButton>(window, "exportSvgButton"))
    { }

    QTabWidget *pages;
    SuraPicker *firstSelection;
    SuraPicker *secondSelection;
    QCheckBox *compareBox;
    QComboBox *letterOrderBox;
    QChartView *letterChart;
    QComboBox *heatOrderBox;
    QComboBox *heatValueBox;
    QScrollArea *heatScroll;
    HeatMapView *heatMap;
    QComboBox *sizeMeasureBox;
    QComboBox *sizeStyleBox;
    QComboBox *sizeOrderBox;
    QChartView *sizeChart;
    QSpinBox *exportWidth;
    QSpinBox *exportHeight;
    QPushButton *exportPngButton;
    QPushButton *exportSvgButton;
};

// Chooses the item of `box` whose data is `value`; throws when none has it.
template <class T> void choose(QComboBox *box, T value)
{
    const int index = box->findData(QVariant::fromValue(value));
    if (index < 0)
        throw std::runtime_error("no item carries the value asked for in " + box->objectName().toStdString());
    box->setCurrentIndex(index);
}

} // namespace velmora::test
