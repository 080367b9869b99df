#pragma once

// The filter bar above the main grid: a field, an operator and a value, or
// a free expression in the filter language. Enter applies, Escape clears.
// A filter is computed away from the interface thread; past 300 ms the bar
// shows the rows done and a cancel button, and Escape cancels it, leaving
// the previous filter in place.
//
// Thread contract: interface thread only. The filter's work holds its copy
// of the plan (which keeps the rows it reads alive) and never the table;
// the result is applied on the interface thread if the table still exists.

#include "platform/concurrent/WorkRunner.h"
#include "platform/table/ArabicFolding.h"
#include "platform/table/FieldDef.h"
#include "platform/table/FilterExpression.h"
#include "platform/table/Table.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
// condition is asked of both fields, joined by `or`. What is typed is a
// value, never an expression: for an integer field each value must be a
// whole number within 32 bits, else Error says which value and field.
QString composeFilter(const QString &field, bool isInteger, FilterOp op, const QString &value,
                      const QString &alsoField = QString());

class FilterBar : public QWidget
{
    Q_OBJECT

public:
    explicit FilterBar(QWidget *parent = nullptr);
    ~FilterBar() override; // cancels a filter being computed and waits for it (the runner does)

    // The fields of the table shown, for the chooser.
    void setFields(const FieldDefs &fields);
    // Shows the bar and puts the keyboard in the value box.
    void open();
    // The expression to apply: the free expression when one is typed, else
    // the one composed from the chooser; empty when there is nothing.
    QString expression() const;
    ArabicFolding folding() const;
    void clearInputs();

    // Computes `plan` away from the interface thread and applies it to
    // `table` when it is done (an error goes to the error box); a filter
    // still being computed is cancelled first.
    void runFilter(Table &table, const FilterPlan &plan);
    bool filterRunning() const { return m_work.isRunning(); }
    // Waits up to `msecs` for the worker to be done with the filter being
    // computed; its result still reaches the table through the event loop.
    // False when the worker is still busy.
    bool waitForComputation(int msecs) const { return m_work.waitUntilComputed(msecs); }
    // Stops the filter being computed; the table keeps its previous filter.
    void cancelFilter();

    QComboBox *fieldBox = nullptr;
    QComboBox *operatorBox = nullptr;
    QLineEdit *valueEdit = nullptr;
    QLineEdit *expressionEdit = nullptr;
    QCheckBox *madinaBox = nullptr;
    QCheckBox *foldingBox = nullptr;
    QLabel *progressLabel = nullptr;     // rows done, while a slow filter runs
    QPushButton *cancelButton = nullptr; // shown with it

signals:
    void applyRequested();
    void clearRequested();
    // A computed filter was applied to its table (or, when a walk was
    // reading the table, handed to it for when the walk ends).
    void filterApplied();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateMadinaBox();
    void runEnded();
    void showProgress();

    FieldDefs m_fields;
    WorkRunner m_work; // the filter being computed
    int m_done = 0;    // rows done of m_total, as the work last told
    int m_total = 0;
    QTimer m_progressTimer; // refreshes the rows done
    QElapsedTimer m_runClock;
    QAction *m_cancelAction = nullptr; // Escape anywhere in the window while a filter runs
};

} // namespace velmora
