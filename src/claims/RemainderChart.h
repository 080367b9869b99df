#pragma once

// A small bar chart of the chance estimate's drawn values in the terms of
// the property: the remainders by the claim's modulus, the values about
// the claimed number, or prime and not prime. The bar of the values that
// have the property is red.

#include "ChanceEstimate.h"

#include <QStringList>
#include <QWidget>

#include <vector>

namespace velmora::claims {

class RemainderChart : public QWidget
{
    Q_OBJECT

public:
    explicit RemainderChart(QWidget *parent = nullptr);
    void setHistogram(const ChanceHistogram &histogram);
    const std::vector<qint64> &bars() const { return m_bars; }
    const QStringList &labels() const { return m_labels; }
    int marked() const { return m_marked; }
    QSize sizeHint() const override { return {320, 90}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<qint64> m_bars;
    QStringList m_labels;
    int m_marked = 0;
};

} // namespace velmora::claims
