// What the window says of the open corpus: a corpus whose tables disagree
// is shown with one error and marked inconsistent in the status bar and the
// About window; text from its files is shown as written, never as markup.

#include "about/AboutWindow.h"
#include "browser/MainWindow.h"
#include "common/CorpusFixture.h"
#include "common/ExecSql.h"
#include "common/RecordingMessages.h"
#include "platform/services/ProgramFolder.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MessageBoxHandler.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::test {
namespace {

const QString kMarkup = QStringLiteral("<b>madina</b> <font color=red>(verified)</font>");

TableAbout aboutNaming(const QString &profile)
{
    return {{QStringLiteral("profile"), profile}, {QStringLiteral("word_rule"), QStringLiteral("any-space")}};
}

class CorpusMarks : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        setProgramFolder(m_dir.path());
    }
    void TearDown() override { setProgramFolder(QString()); }

    // A corpus of three suras under Data/Profiles/`name`.
    QString writeCorpus(const QString &name, const QString &profile)
    {
        const QString folder = m_dir.path() + QStringLiteral("/Data/Profiles/") + name + QLatin1Char('/');
        writeSmallCorpusFiles(folder, {3}, aboutNaming(profile));
        return folder;
    }
    // The same with its second verse given twice.
    QString writeDuplicatedVerse(const QString &name)
    {
        const QString folder = writeCorpus(name, QStringLiteral("tanzil"));
        execSql(folder + QStringLiteral("Quran.cds"),
                QStringLiteral("INSERT INTO \"rows\" SELECT 7, SORANO, AIANO, NBKALIMA, NBHARF, NBKALIMATZ, NBHARFTZ, "
                               "AIATANZIL, AIAMADINA FROM \"rows\" WHERE rowid = 2"));
        return folder;
    }

    // The window's label of the open profile, in its status bar.
    static const QLabel &profileLabel(const TFormExport &form)
    {
        const auto *label = form.findChild<QLabel *>(QStringLiteral("ProfileLabel"));
        if (!label)
            throw std::logic_error("the main window has no ProfileLabel");
        return *label;
    }

    static QString aboutText(TFormExport &form)
    {
        TFormAbout about(&form);
        about.showCorpus(form.provenance(), form.store);
        return about.TextAbout->toPlainText();
    }

    QTemporaryDir m_dir;
};

const char kDisagreement[] = "Quran.cds: الآية 1:2 مكررة (الصفان 2 و7)";

TEST_F(CorpusMarks, AnInconsistentCorpusIsShownWithOneErrorAndMarkedSo)
{
    RecordingMessages boxes;
    const QString folder = writeDuplicatedVerse(QStringLiteral("spoilt"));

    // When the program starts on it
    TFormExport form(folder, nullptr);

    // Then one error names the folder and the first disagreement
    ASSERT_EQ(boxes.errors.size(), 1) << boxes.errors.join(u'\n').toStdString();
    EXPECT_TRUE(boxes.errors[0].contains(folder)) << boxes.errors[0].toStdString();
    EXPECT_TRUE(boxes.errors[0].endsWith(QString::fromUtf8(kDisagreement))) << boxes.errors[0].toStdString();
    // And what it loaded is shown all the same
    EXPECT_EQ(form.store.QuranCDS->recordCount(), 7);
    EXPECT_EQ(form.store.ClientDataSet1.recordCount(), 3);
    const auto *memo = form.findChild<Memo *>(QStringLiteral("MemoText"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText().split(u'\n').size(), 32);
    // And the status bar and the About window say it is inconsistent
    EXPECT_EQ(profileLabel(form).text(), QStringLiteral("المدونة: tanzil — غير متسقة"));
    EXPECT_TRUE(profileLabel(form).toolTip().contains(QString::fromUtf8(kDisagreement).toHtmlEscaped()))
        << profileLabel(form).toolTip().toStdString();
    const QString about = aboutText(form);
    EXPECT_TRUE(about.contains(QStringLiteral("المدونة غير متسقة"))) << about.toStdString();
    EXPECT_TRUE(about.contains(QString::fromUtf8(kDisagreement))) << about.toStdString();

    // When a sound corpus is opened afterwards, the marks go
    form.openCorpus(writeCorpus(QStringLiteral("sound"), QStringLiteral("tanzil")));
    EXPECT_EQ(boxes.errors.size(), 1);
    EXPECT_EQ(profileLabel(form).text(), QStringLiteral("المدونة: tanzil"));
    EXPECT_FALSE(aboutText(form).contains(QStringLiteral("غير متسقة")));
}

TEST_F(CorpusMarks, AboutValuesAreShownAsWrittenNotAsMarkup)
{
    RecordingMessages boxes;
    TFormExport form(writeCorpus(QStringLiteral("marked"), kMarkup), nullptr);
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(u'\n').toStdString();

    // The status bar shows the tags as text
    EXPECT_EQ(profileLabel(form).textFormat(), Qt::PlainText);
    EXPECT_EQ(profileLabel(form).text(), QStringLiteral("المدونة: ") + kMarkup);
    // And so does the About window
    EXPECT_TRUE(aboutText(form).contains(kMarkup)) << aboutText(form).toStdString();
}

TEST_F(CorpusMarks, AMessageQuotingAFileShowsItsMarkupAsText)
{
    // Given a corpus whose verse file names a profile in markup, the others
    // another profile: the disagreement quotes the markup.
    const QString folder = writeCorpus(QStringLiteral("mixed"), QStringLiteral("tanzil"));
    execSql(folder + QStringLiteral("Quran.cds"),
            QStringLiteral("UPDATE about SET value = '%1' WHERE key = 'profile'").arg(kMarkup));
    MessageBoxHandler boxes;
    MessageHandler *const previous = setMessageHandler(&boxes);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        box->close();
    });

    // When the program starts on it, the error box shows the tags as text
    TFormExport form(folder, nullptr);
    setMessageHandler(previous);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(shown.contains(kMarkup)) << shown.toStdString();
    EXPECT_EQ(profileLabel(form).text(), QStringLiteral("المدونة: ") + kMarkup + QStringLiteral(" — غير متسقة"));
}

} // namespace
} // namespace velmora::test
