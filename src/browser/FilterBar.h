#pragma once

// The filter bar above the main grid: a field, an operator and a value, or
// a free expression in the filter language. Enter applies, Escape clears.

#include "platform/table/ArabicFolding.h"
#include "platform/table/FieldDef.h"
#include "platform/table/FilterExpression.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velmora {

// The operators the bar offers, in its order, with their captions in the
// interface language.
struct FilterBarOperator
{
    FilterOp op;
    QString caption;
};
QList<FilterBarOperator> filterBarOperators();

// The expression for one field, one operator and the value typed: texts are
// quoted; `between` takes two values and `in` a list, separated by ',' or
// spaces. With `alsoField` (the Madina text beside the Tanzil text) the
// condition is asked of both fields, joined by `or`.
QString composeFilter(const QString &field, bool isInteger, FilterOp op, const QString &value,
                      const QString &alsoField = QString());

class FilterBar : public QWidget
{
    Q_OBJECT

public:
    explicit FilterBar(QWidget *parent = nullptr);

    // The fields of the table shown, for the chooser.
    void setFields(const FieldDefs &fields);
    // Shows the bar and puts the keyboard in the value box.
    void open();
    // The expression to apply: the free expression when one is typed, else
    // the one composed from the chooser; empty when there is nothing.
    QString expression() const;
    ArabicFolding folding() const;
    void clearInputs();

    QComboBox *fieldBox = nullptr;
    QComboBox *operatorBox = nullptr;
    QLineEdit *valueEdit = nullptr;
    QLineEdit *expressionEdit = nullptr;
    QCheckBox *madinaBox = nullptr;
    QCheckBox *foldingBox = nullptr;

signals:
    void applyRequested();
    void clearRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateMadinaBox();

    FieldDefs m_fields;
};

} // namespace velmora
