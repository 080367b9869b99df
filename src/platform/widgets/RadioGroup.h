#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace velmora {

// A captioned group of radio buttons, one per item, at most one chosen.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    QStringList items() const;
    int itemIndex() const;        // -1: none chosen
    void setItemIndex(int index); // -1 is not accepted once one is chosen

private:
    QButtonGroup *m_buttons;
};

} // namespace velmora
