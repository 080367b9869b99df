/*
 * Builds filter expressions from what the user picks or types, and computes filters on a worker
 * thread while the window stays responsive. expression gives the text to apply, composed through
 * composeFilter unless a free expression is typed. runFilter starts a worker on a shared Run,
 * which carries the cancel flag and the rows done between the two threads. The worker queues its
 * Outcome back to the interface thread, where finishRun applies it to the table only if that Run
 * is still the current one. Cancelling drops the current Run without waiting, so a late result is
 * recognised and ignored.
 */
#include "FilterBar.h"

#include "platform/services/Messages.h"
#include "platform/services/TextCompare.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>

#include <atomic>
#include <exception>
#include <optional>

namespace velmora {

namespace {

// Splits on runs of commas, Arabic commas and white space, dropping empty parts, so "10, 19" gives
// two values, not three.
QStringList splitValues(const QString &value)
{
    static const QRegularExpression separators(QStringLiteral("[,،\\s]+"));
    return value.split(separators, Qt::SkipEmptyParts);
}

// A value as a literal of the language: a text quoted, a number checked
// to be one, so that nothing typed as a value is read as an expression.
QString literal(const QString &field, const QString &value, bool isInteger)
{
    if (!isInteger)
        return quoteFilterText(value);
    try {
        // The number is written back from the parsed integer instead of passing on the typed text,
        // so only digits and a sign can reach the expression.
        return QString::number(strToInt(value.trimmed()));
    } catch (const ConversionError &) {
        throw Error(FilterBar::tr("الحقل %1 يأخذ عددًا صحيحًا، و«%2» ليس عددًا صحيحًا").arg(field, value.trimmed()));
    }
}

// A name made of word characters stands as it is; any other, such as one with a space, goes in
// square brackets. The Unicode option makes Arabic letters count as word characters, so an Arabic
// name needs no brackets.
QString fieldName(const QString &field)
{
    static const QRegularExpression plain(QStringLiteral("^[\\w]+$"), QRegularExpression::UseUnicodePropertiesOption);
    return plain.match(field).hasMatch() ? field : QLatin1Char('[') + field + QLatin1Char(']');
}

QString condition(const QString &field, bool isInteger, FilterOp op, const QString &value)
{
    const QString name = fieldName(field);
    switch (op) {
    case FilterOp::Between: {
        const QStringList values = isInteger ? splitValues(value) : QStringList{value};
        // An integer range needs exactly two values: "10 19" passes, while "10" or "10 19 20"
        // raises the error before any expression is built.
        if (isInteger && values.size() != 2)
            throw Error(FilterBar::tr("«بين» تأخذ قيمتين يفصل بينهما فراغ أو فاصلة، مثل: 10 19"));
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(name, filterOpText(op), literal(field, values.value(0), isInteger), kFilterAnd,
                 literal(field, values.value(1), isInteger));
    }
    case FilterOp::In: {
        QStringList items;
        // Text items are split at commas only, so an item may contain spaces: "a b, c" gives "a b"
        // and "c". For an integer field, spaces separate items too.
        const QStringList values = isInteger ? splitValues(value)
                                             : value.split(QRegularExpression(QStringLiteral("[,،]")));
        for (const QString &item : values)
            items.append(literal(field, isInteger ? item : item.trimmed(), isInteger));
        return QStringLiteral("%1 %2 %3%4%5")
            .arg(name, filterOpText(op), kFilterOpenGroup,
                 items.join(kFilterListSeparator.toString() + QLatin1Char(' ')), kFilterCloseGroup);
    }
    // All the parts go into one arg call here and in the cases above. Chained calls would search
    // the typed value again and could replace a %1 that the user wrote.
    default: return QStringLiteral("%1 %2 %3").arg(name, filterOpText(op), literal(field, value, isInteger));
    }
}

} // namespace

// The bar fills operatorBox from this list and later uses the box's index to find the operator
// here, so both must keep the same order.
QList<FilterBarOperator> filterBarOperators()
{
    return {
        {FilterOp::Equal, QStringLiteral("=")},
        {FilterOp::NotEqual, QStringLiteral("≠")},
        {FilterOp::Less, QStringLiteral("<")},
        {FilterOp::LessEqual, QStringLiteral("≤")},
        {FilterOp::Greater, QStringLiteral(">")},
        {FilterOp::GreaterEqual, QStringLiteral("≥")},
        {FilterOp::Between, FilterBar::tr("بين")},
        {FilterOp::In, FilterBar::tr("ضمن القائمة")},
        {FilterOp::Contains, FilterBar::tr("يحتوي")},
        {FilterOp::StartsWith, FilterBar::tr("يبدأ بـ")},
        {FilterOp::EndsWith, FilterBar::tr("ينتهي بـ")},
        {FilterOp::Matches, FilterBar::tr("تعبير نمطي")},
        {FilterOp::DivisibleBy, FilterBar::tr("يقبل القسمة على")},
    };
}

QString composeFilter(const QString &field, bool isInteger, FilterOp op, const QString &value, const QString &alsoField)
{
    const QString first = condition(field, isInteger, op, value);
    if (alsoField.isEmpty())
        return first;
    // The same operator and value are asked of each field. The parentheses keep the two halves
    // together as one condition if the text is placed beside others.
    return QStringLiteral("(%1 %2 %3)").arg(first, kFilterOr, condition(alsoField, isInteger, op, value));
}

// One filter being computed. The worker writes the counters; the
// interface thread reads them.
struct FilterBar::Run
{
    // Set by the interface thread and watched by the computation through the pointer that
    // runFilter passes, hence atomic.
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    // Written before the worker starts and not changed afterwards, so it needs no atomic.
    int total = 0;
    // Becomes null by itself when the table is destroyed, which finishRun tests before applying
    // anything.
    QPointer<Table> table;
    FilterPlan plan;
};

// What a run gives back to the interface thread.
struct FilterBar::Outcome
{
    std::optional<std::vector<std::uint8_t>> matches; // none when cancelled or failed
    std::exception_ptr error;
};

FilterBar::FilterBar(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    fieldBox = new QComboBox(this);
    fieldBox->setToolTip(tr("الحقل"));
    operatorBox = new QComboBox(this);
    for (const FilterBarOperator &op : filterBarOperators())
        operatorBox->addItem(op.caption);
    valueEdit = new QLineEdit(this);
    valueEdit->setPlaceholderText(tr("القيمة"));
    expressionEdit = new QLineEdit(this);
    expressionEdit->setPlaceholderText(tr("أو تعبير كامل: SORANO = 50 and HARF = 'ق'"));
    // Expressions use Latin field names and keywords, so this box stays left to right even when
    // the interface runs the other way.
    expressionEdit->setLayoutDirection(Qt::LeftToRight);
    madinaBox = new QCheckBox(tr("وفي نص المدينة"), this);
    madinaBox->setToolTip(QStringLiteral("AIAMADINA"));
    foldingBox = new QCheckBox(tr("تجاهل التشكيل وصور الألف"), this);
    foldingBox->setChecked(true);
    foldingBox->setToolTip(tr("الحركات والعلامات والتطويل؛ أ إ آ ٱ = ا، ة = ه، ى = ي، ؤ = و، ئ = ي"));
    auto *apply = new QPushButton(tr("تطبيق"), this);
    auto *clear = new QPushButton(tr("مسح"), this);
    progressLabel = new QLabel(this);
    progressLabel->hide();
    cancelButton = new QPushButton(tr("إيقاف"), this);
    cancelButton->setToolTip(tr("إيقاف الترشيح الجاري (Esc)؛ يبقى الترشيح السابق"));
    cancelButton->hide();

    row->addWidget(new QLabel(tr("ترشيح:"), this));
    row->addWidget(fieldBox);
    row->addWidget(operatorBox);
    row->addWidget(valueEdit, 1);
    row->addWidget(expressionEdit, 2);
    row->addWidget(madinaBox);
    row->addWidget(foldingBox);
    row->addWidget(apply);
    row->addWidget(clear);
    row->addWidget(progressLabel);
    row->addWidget(cancelButton);

    connect(valueEdit, &QLineEdit::returnPressed, this, &FilterBar::applyRequested);
    connect(expressionEdit, &QLineEdit::returnPressed, this, &FilterBar::applyRequested);
    connect(apply, &QPushButton::clicked, this, &FilterBar::applyRequested);
    connect(clear, &QPushButton::clicked, this, &FilterBar::clearRequested);
    connect(fieldBox, &QComboBox::currentIndexChanged, this, &FilterBar::updateMadinaBox);
    connect(cancelButton, &QPushButton::clicked, this, &FilterBar::cancelFilter);

    // With a single thread, a new filter starts only after the cancelled one has returned, so two
    // computations never run at once in this pool.
    m_pool.setMaxThreadCount(1);
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, &FilterBar::showProgress);
    // Escape anywhere in the window stops a filter being computed; the
    // action is enabled only then, so Escape clears the bar otherwise.
    m_cancelAction = new QAction(this);
    m_cancelAction->setShortcut(QKeySequence(Qt::Key_Escape));
    m_cancelAction->setShortcutContext(Qt::WindowShortcut);
    m_cancelAction->setEnabled(false);
    connect(m_cancelAction, &QAction::triggered, this, &FilterBar::cancelFilter);
    // An action's shortcut has effect only once a widget holds the action.
    addAction(m_cancelAction);
    hide();
}

// The worker uses this bar to post its result, so it must have ended before the bar goes. Setting
// the flag first asks it to stop early and shortens the wait.
FilterBar::~FilterBar()
{
    if (m_run)
        m_run->cancel = true;
    m_pool.waitForDone();
}

void FilterBar::runFilter(Table &table, const FilterPlan &plan)
{
    cancelFilter();
    auto run = std::make_shared<Run>();
    run->total = plan.rowCount();
    run->table = &table;
    run->plan = plan;
    // This pointer marks which run is current; finishRun compares against it to tell a wanted
    // result from a stale one.
    m_run = run;
    m_runClock.start();
    m_progressTimer.start();
    m_cancelAction->setEnabled(true);
    // The lambda holds its own share of the Run, so the plan, the flag and the counter stay alive
    // after cancelFilter lets go of m_run.
    m_pool.start([this, run] {
        Outcome outcome;
        try {
            // Relaxed order is enough for the counter: it is only shown as a number, and no other
            // data depends on it.
            outcome.matches = run->plan.computeMatches(
                &run->cancel, [&run](int done, int) { run->done.store(done, std::memory_order_relaxed); });
        } catch (...) {
            // The exception is kept and thrown again in finishRun, since it must not leave the
            // worker's function and an error has to be reported on the interface thread.
            outcome.error = std::current_exception();
        }
        // Delivered on the interface thread; the destructor waits for this
        // worker, so the bar is still there to receive it.
        QMetaObject::invokeMethod(
            this, [this, run, outcome = std::move(outcome)] { finishRun(run, outcome); }, Qt::QueuedConnection);
    });
}

// Only asks the worker to stop and returns at once. The table is not touched, so its earlier
// filter remains. With no run present it does nothing, so callers need not check first.
void FilterBar::cancelFilter()
{
    if (!m_run)
        return;
    m_run->cancel = true;
    m_run.reset();
    m_progressTimer.stop();
    m_cancelAction->setEnabled(false);
    progressLabel->hide();
    cancelButton->hide();
}

void FilterBar::finishRun(const std::shared_ptr<Run> &run, Outcome outcome)
{
    if (run != m_run)
        return; // cancelled, or replaced by a newer filter
    // Used here to put the bar back at rest: the timer, the Escape action and the progress
    // widgets. The computation has already ended, so raising its cancel flag has no effect, and
    // the run parameter keeps the Run alive for the lines below.
    cancelFilter();
    runGuarded([&] {
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        // Nothing is applied, and filterApplied is not emitted, when the table has gone or the
        // computation gave no matches.
        if (!run->table || !outcome.matches)
            return;
        run->table->applyFilter(run->plan, std::move(*outcome.matches));
        emit filterApplied();
    });
}

void FilterBar::showProgress()
{
    // The timer ticks every 100 ms, but nothing shows before 300 ms, so a quick filter does not
    // make the widgets flash.
    if (!m_run || m_runClock.elapsed() < 300)
        return;
    progressLabel->setText(tr("تم فحص %1 من %2 سجلًا").arg(m_run->done.load()).arg(m_run->total));
    progressLabel->show();
    cancelButton->show();
}

void FilterBar::setFields(const FieldDefs &fields)
{
    // Entries are added to fieldBox in the order of this list, so the box's index is also the
    // index into m_fields; expression relies on that.
    m_fields = fields;
    const QString previous = fieldBox->currentText();
    fieldBox->clear();
    for (const FieldDef &field : fields)
        fieldBox->addItem(field.name);
    // The choice is found again by name because the same field may stand elsewhere in the new
    // table. If it is missing, the box keeps the entry it chose while being filled.
    const int again = fieldBox->findText(previous);
    if (again >= 0)
        fieldBox->setCurrentIndex(again);
    // Needed although index changes already call it: the index is set when the first entry is
    // added, before AIAMADINA may be in the list, so the answer reached then can be wrong.
    updateMadinaBox();
}

void FilterBar::updateMadinaBox()
{
    // The second text is offered only when AIATANZIL is the chosen field and the table also has
    // AIAMADINA, since the composed condition names both.
    const bool verses = fieldBox->currentText() == QLatin1String("AIATANZIL")
        && fieldBox->findText(QStringLiteral("AIAMADINA")) >= 0;
    madinaBox->setVisible(verses);
}

void FilterBar::open()
{
    show();
    valueEdit->setFocus();
}

QString FilterBar::expression() const
{
    // A free expression wins over the chooser and is returned as typed; one made only of spaces
    // counts as empty.
    if (!expressionEdit->text().trimmed().isEmpty())
        return expressionEdit->text();
    const int field = fieldBox->currentIndex();
    const int op = operatorBox->currentIndex();
    if (field < 0 || field >= m_fields.size() || op < 0 || valueEdit->text().isEmpty())
        return QString();
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // whenever the bar or its window is not showing. A tick left in a hidden box is ignored.
    const QString also = !madinaBox->isHidden() && madinaBox->isChecked() ? QStringLiteral("AIAMADINA") : QString();
    return composeFilter(m_fields[field].name, m_fields[field].type == FieldType::Integer,
                         filterBarOperators().at(op).op, valueEdit->text(), also);
}

ArabicFolding FilterBar::folding() const
{
    // A default ArabicFolding is what the ticked box stands for; unticked, the filter compares
    // with no folding.
    return foldingBox->isChecked() ? ArabicFolding{} : ArabicFolding::none();
}

// Empties only the two text boxes. The field, the operator, the ticks and any filter already on
// the table stay as they are.
void FilterBar::clearInputs()
{
    valueEdit->clear();
    expressionEdit->clear();
}

void FilterBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (filterRunning())
            cancelFilter();
        else
            emit clearRequested();
        // Returns without calling the base class, which would ignore the key and let it travel on
        // to the parent widget.
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace velmora
