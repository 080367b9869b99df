#pragma once

// The comparison "مقارنة" of two texts or variants: the differences by sura
// and letter as a heat map with totals, the verses that differ, and the two
// texts of the chosen verse side by side with the differing words marked.
//
// Thread contract: interface thread only. The comparison runs on the
// window's WorkRunner and holds its own share of the source and copies of
// the two variant strings; the window's destructor cancels it and waits.

#include "TextComparison.h"
#include "VariantSource.h"
#include "platform/concurrent/WorkRunner.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QTextBrowser;
class QWidget;

namespace velmora::claims {

class DifferenceModel;

class ComparisonWindow : public QDialog
{
    Q_OBJECT

public:
    // `showVerse` shows sura:verse in the main window (on a double-click).
    // A null `source` is one still being loaded; the window and its work
    // share it.
    ComparisonWindow(std::shared_ptr<VariantSource> source, const QStringList &variants,
                     std::function<void(int, int)> showVerse, QWidget *parent = nullptr);
    ~ComparisonWindow() override; // cancels the comparison under way and waits for it

    // The texts are being loaded: the comparison under way is cancelled
    // and waited for, the source let go, and the window shows that it waits.
    void showLoading();
    // The loaded texts (null when loading failed), and their variants.
    void setSource(std::shared_ptr<VariantSource> source, const QStringList &variants);
    void setVariants(const QStringList &variants);
    bool compareRunning() const { return m_work.isRunning(); }

    // Compares the two chosen variants off the interface thread, with
    // progress and a cancel button; waits for the work when `wait` is true
    // (tests).
    void compareClick(bool wait = false);
    // Shows verse `row` of the differing verses side by side.
    void showVerseRow(int row);

    const std::optional<TextComparison> &comparison() const { return m_comparison; }
    // The HTML of one side of the shown verse, the differing words marked.
    QString sideHtml(bool sideA) const;
    // The label above that side: its variant, and the verse once one is shown.
    QString paneLabel(bool sideA) const;

    // The totals line: both variants, the net difference and the sum of
    // absolute differences, each named, and the number of differing verses.
    static QString summaryText(const TextComparison &comparison);

private:
    struct Result
    {
        TextComparison comparison;
        CountedTextPtr a;
        CountedTextPtr b;
    };
    void build();
    void showResult(const Result &result);
    void updateWorkControls();

    std::shared_ptr<VariantSource> m_source;
    std::function<void(int, int)> m_showVerse;
    std::optional<TextComparison> m_comparison;
    CountedTextPtr m_a;
    CountedTextPtr m_b;

    QComboBox *m_variantA = nullptr;
    QComboBox *m_variantB = nullptr;
    QComboBox *m_scale = nullptr;
    QPushButton *m_compare = nullptr;
    QLabel *m_summary = nullptr;
    DifferenceModel *m_model = nullptr;
    QTableView *m_map = nullptr;
    QTableWidget *m_verses = nullptr;
    QTextBrowser *m_textA = nullptr;
    QTextBrowser *m_textB = nullptr;
    QLabel *m_paneA = nullptr;
    QLabel *m_paneB = nullptr;
    QWidget *m_loading = nullptr; // shown while the texts are loaded

    WorkRunner m_work; // last: stopped before anything it reports to goes
};

// `value` as text for a sentence in either direction: a negative number
// kept left to right, its minus in front.
QString signedNumber(qint64 value);

// The words of a verse as HTML, those flagged in `changed` marked.
QString markedWordsHtml(const QStringList &words, const std::vector<bool> &changed);

} // namespace velmora::claims
