#pragma once

// A small bar chart of the remainders of the drawn values: one bar per
// remainder, the bar of 0 (the property's remainder) in red.

#include <QWidget>

#include <vector>

namespace velmora::claims {

class RemainderChart : public QWidget
{
    Q_OBJECT

public:
    explicit RemainderChart(QWidget *parent = nullptr);
    void setRemainders(std::vector<qint64> remainders);
    const std::vector<qint64> &remainders() const { return m_remainders; }
    QSize sizeHint() const override { return {320, 90}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<qint64> m_remainders;
};

} // namespace velmora::claims
