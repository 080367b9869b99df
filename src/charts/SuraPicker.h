#pragma once

#include "ChartCorpus.h"

#include <QWidget>

#include <vector>

class QListWidget;

namespace velmora {

// A list of the suras with multiple selection and three shortcuts: every
// sura, the Meccan suras, the Medinan suras.
class SuraPicker : public QWidget
{
    Q_OBJECT

public:
    explicit SuraPicker(const QString &caption, QWidget *parent = nullptr);

    // Lists the corpus's suras, none selected.
    void setCorpus(const ChartCorpus &corpus);
    // The sura numbers selected, ascending.
    std::vector<int> selection() const;
    void select(const std::vector<int> &numbers);

    QListWidget *list() const { return m_list; }

signals:
    void selectionChanged();

private:
    QListWidget *m_list = nullptr;
    std::vector<int> m_meccan;
    std::vector<int> m_medinan;
    std::vector<int> m_all;
};

} // namespace velmora
