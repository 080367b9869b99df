#include "FilterBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace velmora {

namespace {

QStringList splitValues(const QString &value)
{
    static const QRegularExpression separators(QStringLiteral("[,،\\s]+"));
    return value.split(separators, Qt::SkipEmptyParts);
}

QString literal(const QString &value, bool isInteger)
{
    return isInteger ? value.trimmed() : quoteFilterText(value);
}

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
        return QStringLiteral("%1 between %2 and %3")
            .arg(name, literal(values.value(0), isInteger), literal(values.value(1), isInteger));
    }
    case FilterOp::In: {
        QStringList items;
        const QStringList values = isInteger ? splitValues(value) : value.split(QRegularExpression(QStringLiteral("[,،]")));
        for (const QString &item : values)
            items.append(literal(isInteger ? item : item.trimmed(), isInteger));
        return QStringLiteral("%1 in (%2)").arg(name, items.join(QStringLiteral(", ")));
    }
    default:
        return QStringLiteral("%1 %2 %3").arg(name, filterOpText(op), literal(value, isInteger));
    }
}

} // namespace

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
    };
}

QString composeFilter(const QString &field, bool isInteger, FilterOp op, const QString &value,
                      const QString &alsoField)
{
    const QString first = condition(field, isInteger, op, value);
    if (alsoField.isEmpty())
        return first;
    return QStringLiteral("(%1 or %2)").arg(first, condition(alsoField, isInteger, op, value));
}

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
    expressionEdit->setLayoutDirection(Qt::LeftToRight);
    madinaBox = new QCheckBox(tr("وفي نص المدينة"), this);
    madinaBox->setToolTip(QStringLiteral("AIAMADINA"));
    foldingBox = new QCheckBox(tr("تجاهل التشكيل وصور الألف"), this);
    foldingBox->setChecked(true);
    foldingBox->setToolTip(tr("الحركات والعلامات والتطويل؛ أ إ آ ٱ = ا، ة = ه، ى = ي، ؤ = و، ئ = ي"));
    auto *apply = new QPushButton(tr("تطبيق"), this);
    auto *clear = new QPushButton(tr("مسح"), this);

    row->addWidget(new QLabel(tr("ترشيح:"), this));
    row->addWidget(fieldBox);
    row->addWidget(operatorBox);
    row->addWidget(valueEdit, 1);
    row->addWidget(expressionEdit, 2);
    row->addWidget(madinaBox);
    row->addWidget(foldingBox);
    row->addWidget(apply);
    row->addWidget(clear);

    connect(valueEdit, &QLineEdit::returnPressed, this, &FilterBar::applyRequested);
    connect(expressionEdit, &QLineEdit::returnPressed, this, &FilterBar::applyRequested);
    connect(apply, &QPushButton::clicked, this, &FilterBar::applyRequested);
    connect(clear, &QPushButton::clicked, this, &FilterBar::clearRequested);
    connect(fieldBox, &QComboBox::currentIndexChanged, this, &FilterBar::updateMadinaBox);
    hide();
}

void FilterBar::setFields(const FieldDefs &fields)
{
    m_fields = fields;
    const QString previous = fieldBox->currentText();
    fieldBox->clear();
    for (const FieldDef &field : fields)
        fieldBox->addItem(field.name);
    const int again = fieldBox->findText(previous);
    if (again >= 0)
        fieldBox->setCurrentIndex(again);
    updateMadinaBox();
}

void FilterBar::updateMadinaBox()
{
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
    if (!expressionEdit->text().trimmed().isEmpty())
        return expressionEdit->text();
    const int field = fieldBox->currentIndex();
    const int op = operatorBox->currentIndex();
    if (field < 0 || field >= m_fields.size() || op < 0 || valueEdit->text().isEmpty())
        return QString();
    const QString also = !madinaBox->isHidden() && madinaBox->isChecked() ? QStringLiteral("AIAMADINA") : QString();
    return composeFilter(m_fields[field].name, m_fields[field].type == FieldType::Integer,
                         filterBarOperators().at(op).op, valueEdit->text(), also);
}

ArabicFolding FilterBar::folding() const
{
    return foldingBox->isChecked() ? ArabicFolding{} : ArabicFolding::none();
}

void FilterBar::clearInputs()
{
    valueEdit->clear();
    expressionEdit->clear();
}

void FilterBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit clearRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace velmora
