#include "PasteCountWindow.h"

#include "about/ManualChapters.h"
#include "about/ManualWindow.h"

#include "counting/LetterRules.h"
#include "counting/ProfileText.h"
#include "counting/TextForms.h"
#include "platform/services/Messages.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace velmora {

namespace {

QString profileOf(const TableAbout &about)
{
    for (const auto &[key, value] : about) {
        if (key == QLatin1String("profile"))
            return value;
    }
    return QStringLiteral("tanzil");
}

} // namespace

PasteCountWindow::PasteCountWindow(const TableAbout &about, QWidget *parent)
    : QDialog(parent)
    , m_values(counting::profileDefaults(about))
{
    setObjectName(QStringLiteral("PasteCountWindow"));
    setWindowTitle(tr("عد حروف نص ملصوق"));
    addManualShortcut(this, kPasteChapter);
    setLayoutDirection(Qt::RightToLeft);

    auto *layout = new QVBoxLayout(this);
    auto *rules = new QLabel(tr("قواعد العد: %1 (قاعدة الفصل بين الكلمات: %2)")
                                 .arg(profileOf(about), counting::wordRuleName(m_values.words)),
                             this);
    rules->setObjectName(QStringLiteral("RulesLabel"));
    layout->addWidget(rules);

    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("PasteEdit"));
    m_edit->setPlaceholderText(tr("الصق النص هنا"));
    layout->addWidget(m_edit, 1);

    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("TotalsLabel"));
    layout->addWidget(m_totals);

    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("LetterTable"));
    m_table->setHorizontalHeaderLabels({tr("الحرف"), tr("العدد")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *paste = buttons->addButton(tr("لصق"), QDialogButtonBox::ActionRole);
    paste->setObjectName(QStringLiteral("PasteButton"));
    connect(paste, &QPushButton::clicked, m_edit, &QPlainTextEdit::paste);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_edit, &QPlainTextEdit::textChanged, this, &PasteCountWindow::recount);
    resize(420, 560);
    recount();
}

void PasteCountWindow::setText(const QString &text)
{
    m_edit->setPlainText(text);
}

void PasteCountWindow::recount()
{
    const counting::LetterRules &rules = counting::bundledLetterRules();
    const counting::TextCounts counts = counting::countText(m_edit->document()->toRawText(), rules, m_values);
    // The 28 letters always; a letter kept outside them by a switch when it occurs.
    std::vector<int> shown;
    for (int symbol = 0; symbol < rules.symbolCount(); ++symbol) {
        if (symbol < counting::kLetters || counts.symbols[std::size_t(symbol)] > 0)
            shown.push_back(symbol);
    }
    m_table->setRowCount(int(shown.size()));
    for (int row = 0; row < int(shown.size()); ++row) {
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
}

void connectPasteCountWindow(QAction *action, QWidget *parent, std::function<TableAbout()> about)
{
    QObject::connect(action, &QAction::triggered, parent, [parent, about = std::move(about)] {
        runGuarded([&] {
            PasteCountWindow window(about(), parent);
            const QString clipboard = QGuiApplication::clipboard()->text();
            if (!clipboard.isEmpty())
                window.setText(clipboard);
            window.exec();
        });
    });
}

} // namespace velmora
