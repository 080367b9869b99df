#pragma once

#include "ChartExport.h"
#include "ChartSeries.h"

#include <QWidget>

class QChartView;
class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

namespace velmora {

class HeatMapView;
class SuraPicker;

// The charts window: letter frequencies, the heat map of suras by letters
// and the sura sizes, each drawn from the corpus tables and exportable as
// PNG or SVG. Not modal; it keeps its size from one run to the next.
class TFormCharts : public QWidget
{
    Q_OBJECT

public:
    enum Page { LettersPage = 0, HeatMapPage = 1, SizesPage = 2 };
    // How the sura sizes are drawn: the item data of the style box.
    enum class SizeStyle { Bars, Line };

    // Reads the corpus at once; `store` must outlive the window.
    explicit TFormCharts(const CorpusStore &store, QWidget *parent = nullptr);
    ~TFormCharts() override;

    // --- what is drawn now
    const ChartCorpus &corpus() const { return m_corpus; }
    const LetterFrequencies &letterData() const { return m_letters; }
    const std::vector<SuraSize> &sizeData() const { return m_sizes; }

    // Writes the chart of the page shown at the size chosen into Data/Out
    // and names the file in a message; returns the file.
    QString exportShownChart(PictureFormat format);
    // Paints the chart of `page` into `target`, as the export does.
    void paintChart(int page, QPainter &painter, const QRect &target) const;

    // The key of the remembered size in the program's settings.
    static const QString kSizeKey;

public slots:
    // Reads the tables again and redraws every chart.
    void reloadFromCorpus();
    void redrawLetters();
    void redrawHeatMap();
    void redrawSizes();

signals:
    // A click on a cell of the heat map; letterPosition is 1..28.
    void drillDownRequested(int sura, int letterPosition);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildLettersPage();
    QWidget *buildHeatMapPage();
    QWidget *buildSizesPage();
    QWidget *buildExportBar();
    void saveSize() const;
    QString letterTitle() const;
    QString sizeMeasureName() const;
    QString sizeOrderName() const;
    QString sizeTitle() const;

    // The controls, each named by its object name without the m_ (tests
    // reach them with findChild).
    QTabWidget *m_pages = nullptr;
    SuraPicker *m_firstSelection = nullptr;
    SuraPicker *m_secondSelection = nullptr;
    QCheckBox *m_compareBox = nullptr;
    QComboBox *m_letterOrderBox = nullptr;
    QChartView *m_letterChart = nullptr;
    QComboBox *m_heatOrderBox = nullptr;
    QComboBox *m_heatValueBox = nullptr;
    QScrollArea *m_heatScroll = nullptr;
    HeatMapView *m_heatMap = nullptr;
    QComboBox *m_sizeMeasureBox = nullptr;
    QComboBox *m_sizeStyleBox = nullptr;
    QComboBox *m_sizeOrderBox = nullptr;
    QChartView *m_sizeChart = nullptr;
    QSpinBox *m_exportWidth = nullptr;
    QSpinBox *m_exportHeight = nullptr;
    QPushButton *m_exportPngButton = nullptr;
    QPushButton *m_exportSvgButton = nullptr;

    const CorpusStore &m_store;
    ChartCorpus m_corpus;
    LetterFrequencies m_letters;
    std::vector<SuraSize> m_sizes;
};

} // namespace velmora
