/*
 * Counts the letters and words of a text pasted into a dialog, off the interface thread, and shows
 * the result letter by letter. An edit of the text restarts m_pause, whose timeout calls
 * startCount, while a change in the variant box goes through applyVariant and counts at once.
 * startCount hands copies of the text and of m_values to m_runner, and the answer comes back on
 * the interface thread to showCounts. applyVariant leaves m_values and m_variantValid for
 * startCount, so it has to run first.
 */
#include "PasteCountWindow.h"

#include "PasteEdit.h"
#include "PastedTextCount.h"
#include "about/ManualChapters.h"
#include "about/ManualWindow.h"
#include "counting/LetterRules.h"
#include "counting/SwitchDescriptions.h"
#include "counting/Variant.h"
#include "platform/services/Error.h"
#include "platform/services/Messages.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/ScrollingContent.h"
#include "platform/widgets/WindowDirection.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Typing pauses this long before the text is counted again.
constexpr int kPauseMs = 250;

} // namespace

PasteCountWindow::PasteCountWindow(QList<PasteProfile> profiles, QWidget *parent)
    : QDialog(parent)
    , m_profiles(std::move(profiles))
{
    // first() below needs an element, so an empty list gets the profile of an empty table, named
    // "tanzil".
    if (m_profiles.isEmpty())
        m_profiles.append(pasteProfileOf({}));
    setObjectName(QStringLiteral("PasteCountWindow"));
    setWindowTitle(tr("عد حروف نص ملصوق"));
    addManualShortcut(this, kPasteChapter);
    setLayoutDirection(directionFromParent(parent));
    build();
    // build() fills the variant box before it connects the box's signal, so the opening variant is
    // applied by hand here, and after build(), which creates the label it writes to.
    applyVariant(m_profiles.first().name);
    startCount();
}

PasteCountWindow::PasteCountWindow(const TableAbout &about, QWidget *parent)
    : PasteCountWindow(QList<PasteProfile>{pasteProfileOf(about)}, parent)
{ }

PasteCountWindow::~PasteCountWindow() = default;

void PasteCountWindow::done(int result)
{
    // Without this a pause still pending would start a new count in the closed window.
    m_pause.stop();
    m_runner.cancel();
    QDialog::done(result);
}

void PasteCountWindow::build()
{
    auto *layout = new QVBoxLayout(scrollingContent(*this));
    auto *form = new QFormLayout;
    m_variant = new QComboBox(this);
    m_variant->setObjectName(QStringLiteral("VariantBox"));
    m_variant->setEditable(true);
    m_variant->setLayoutDirection(Qt::LeftToRight);
    m_variant->setInsertPolicy(QComboBox::NoInsert);
    for (const PasteProfile &profile : m_profiles)
        m_variant->addItem(profile.name);
    m_variant->setToolTip(tr("ملف شخصي، ثم +مفتاح=قيمة لكل قاعدة تغيَّر، مثل tanzil+basmala=count"));
    form->addRow(tr("المتغير"), m_variant);
    layout->addLayout(form);

    m_rules = new QLabel(this);
    m_rules->setObjectName(QStringLiteral("RulesLabel"));
    // An error message quotes the name typed in the box, which the label must not read as markup.
    m_rules->setTextFormat(Qt::PlainText);
    m_rules->setWordWrap(true);
    layout->addWidget(m_rules);

    m_edit = new PasteEdit(this);
    m_edit->setObjectName(QStringLiteral("PasteEdit"));
    // The pasted text reads right to left in every interface language.
    m_edit->setLayoutDirection(Qt::RightToLeft);
    QTextOption lines = m_edit->document()->defaultTextOption();
    lines.setTextDirection(Qt::RightToLeft);
    // Without AlignAbsolute, AlignRight is mirrored in a right-to-left layout and the lines would
    // sit on the left.
    lines.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    m_edit->document()->setDefaultTextOption(lines);
    m_edit->setPlaceholderText(tr("الصق النص هنا"));
    layout->addWidget(m_edit, 1);

    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("TotalsLabel"));
    m_totals->setTextFormat(Qt::PlainText);
    m_totals->setWordWrap(true);
    layout->addWidget(m_totals);

    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("LetterTable"));
    m_table->setHorizontalHeaderLabels({tr("الحرف"), tr("العدد")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 2);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(tr("إغلاق"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    QPushButton *paste = buttons->addButton(tr("لصق"), QDialogButtonBox::ActionRole);
    paste->setObjectName(QStringLiteral("PasteButton"));
    // The button adds the clipboard's text after what the box holds.
    connect(paste, &QPushButton::clicked, this, [this] {
        // Moving the cursor also drops the selection, which insertPiece would otherwise replace.
        m_edit->moveCursor(QTextCursor::End);
        m_edit->insertPiece(QGuiApplication::clipboard()->text());
    });
    // reject() ends in done(), so this button stops a running count too.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &PasteCountWindow::startCount);
    // start() on a running timer begins the interval anew: edits at 0, 100 and 200 ms give one
    // count, at 450 ms.
    connect(m_edit, &QPlainTextEdit::textChanged, &m_pause, qOverload<>(&QTimer::start));
    connect(m_variant, &QComboBox::currentTextChanged, this, [this](const QString &variant) {
        applyVariant(variant);
        startCount();
    });
    resizeWithinScreen(*this, QSize(460, 600));
}

void PasteCountWindow::setText(const QString &text)
{
    m_edit->setText(text);
    // The edit's textChanged has just started the pause; stopping it afterwards keeps the same
    // text from being counted twice.
    m_pause.stop();
    startCount();
}

void PasteCountWindow::setVariant(const QString &variant)
{
    // The box's currentTextChanged does the rest, so giving the text it already shows starts no
    // new count.
    m_variant->setCurrentText(variant);
}

// Parses the variant, finds its profile among m_profiles and resolves the written switches against
// that profile's defaults. An Error from any of these steps, an unknown profile name included,
// ends in the handler below and is shown in the rules label.
void PasteCountWindow::applyVariant(const QString &text)
{
    try {
        const counting::VariantSpec written = counting::parseVariantSpec(text.trimmed());
        const auto profile = std::find_if(m_profiles.cbegin(), m_profiles.cend(),
                                          [&written](const PasteProfile &p) { return p.name == written.profile; });
        if (profile == m_profiles.cend()) {
            QStringList names;
            for (const PasteProfile &p : m_profiles)
                names.append(p.name);
            throw Error(
                tr("لا ملف شخصي اسمه «%1»؛ المتاحة: %2").arg(written.profile, names.join(QStringLiteral("، "))));
        }
        const counting::Variant variant = counting::resolveVariant(written, profile->defaults);
        // Set once resolving has succeeded, so a variant that fails leaves the former values in
        // place.
        m_values = variant.values;
        m_variantValid = true;
        QStringList lines{tr("قواعد العد: %1").arg(counting::leftToRightRun(variant.toString()))};
        const QStringList changed = counting::describeChangedSwitches(variant.values, variant.defaults);
        if (changed.isEmpty())
            lines.append(tr("كل القواعد قواعد الملف الشخصي %1 (قاعدة الفصل بين الكلمات: %2)")
                             .arg(counting::leftToRightRun(variant.profile),
                                  counting::leftToRightRun(counting::wordRuleName(variant.values.words))));
        else
            lines.append(tr("ما يخالف قواعد الملف الشخصي %1:").arg(counting::leftToRightRun(variant.profile)));
        lines.append(changed);
        m_rules->setText(lines.join(QLatin1Char('\n')));
    } catch (const Error &failure) {
        // m_values still holds the last good variant; this flag keeps startCount from counting by
        // it.
        m_variantValid = false;
        m_rules->setText(tr("المتغير لا يقرأ: %1").arg(failure.message()));
    }
}

void PasteCountWindow::startCount()
{
    // The table and m_counts keep the last answer here; of the widgets, just the totals line
    // changes.
    if (!m_variantValid) {
        m_runner.cancel(); // a count by the variant before is not shown
        m_totals->setText(tr("صحح المتغير ليعد النص"));
        return;
    }
    // The raw text keeps the no-break spaces (which the word rule reads)
    // and puts U+2029 between lines, which separates words under either
    // rule. The work holds its own copies; starting it cancels the count
    // before, whose answer is of an older text or variant.
    const QString text = m_edit->document()->toRawText();
    const counting::SwitchValues values = m_values;
    // The second function touches the widgets: the runner calls it on the interface thread, and
    // not for a cancelled run. take() stands inside runGuarded, so what it or showCounts throws
    // ends up there.
    m_runner.start(
        [text, values](const WorkControl &control) {
            return countPastedText(text, counting::bundledLetterRules(), values, control);
        },
        [this](WorkOutcome<counting::TextCounts> outcome) { runGuarded([&] { showCounts(outcome.take()); }); });
}

void PasteCountWindow::showCounts(const counting::TextCounts &counts)
{
    m_counts = counts;
    const counting::LetterRules &rules = counting::bundledLetterRules();
    // The 28 letters always; a letter kept outside them by a switch when it occurs.
    std::vector<int> shown;
    for (int symbol = 0; symbol < rules.symbolCount(); ++symbol) {
        if (symbol < counting::kLetters || counts.symbols[std::size_t(symbol)] > 0)
            shown.push_back(symbol);
    }
    m_table->setRowCount(int(shown.size()));
    for (int row = 0; row < int(shown.size()); ++row) {
        // Row and symbol number part ways past the 28 letters: if symbol 28 is absent and 29
        // occurs, 29 lands in row 28.
        const int symbol = shown[std::size_t(row)];
        auto *letter = new QTableWidgetItem(rules.symbolText(symbol));
        letter->setTextAlignment(Qt::AlignCenter);
        auto *count = new QTableWidgetItem(QString::number(counts.symbols[std::size_t(symbol)]));
        count->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, 0, letter);
        m_table->setItem(row, 1, count);
    }
    QString totals = tr("الحروف: %1، باقي قسمتها على 19: %2، الكلمات: %3")
                         .arg(counts.letters)
                         .arg(counts.letters % 19)
                         .arg(counts.words);
    if (counts.skipped > 0)
        totals += QLatin1Char('\n') + tr("محارف ليست حروفا ولم تعد: %1").arg(counts.skipped);
    m_totals->setText(totals);
    // Emitted last, so a slot finds counts(), the table and the totals already in step.
    emit counted();
}

void connectPasteCountWindow(QAction *action, QWidget *parent, std::function<TableAbout()> about)
{
    QObject::connect(action, &QAction::triggered, parent, [parent, about = std::move(about)] {
        runGuarded([&] {
            PasteCountWindow window(pasteProfiles(about()), parent);
            const QString clipboard = QGuiApplication::clipboard()->text();
            // The constructor has already started a count of the empty text; setText cancels and
            // replaces it. An empty clipboard leaves that first count to show its zeros.
            if (!clipboard.isEmpty())
                window.setText(clipboard);
            // exec() blocks until the window closes; the window is then destroyed with its scope,
            // which joins its worker.
            window.exec();
        });
    });
}

} // namespace velmora
