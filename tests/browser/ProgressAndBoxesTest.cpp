/*
 * Checks the progress dialog shown during a long walk over records, and the message boxes that may
 * interrupt it. The walk is played by calling recordDone(done, total) by hand; its result says
 * whether to go on. Real waits are needed between calls, since the dialog appears only after
 * kShowAfterMs and is refreshed at intervals. The last tests hand long and short texts to
 * fitMessageBoxToScreen and look at what stays in the box and what moves to the details.
 */
#include "platform/widgets/MessageBoxHandler.h"
#include "platform/widgets/RecordProgressDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

// Relies on the dialog being a child of the parent widget; null means that it has been destroyed,
// which the message box test uses.
QProgressDialog *progressDialogOf(QWidget &parent)
{
    return parent.findChild<QProgressDialog *>();
}

// QProgressDialog has a timer of its own that shows it after a minimum duration. It must be
// stopped from the start, so that recordDone alone decides when the dialog appears.
TEST(RecordProgressDialogTest, NoTimerOfItsOwnCanOpenTheDialogLater)
{
    QWidget parent;
    RecordProgressDialog progress(&parent, QStringLiteral("export"));
    QProgressDialog *dialog = progressDialogOf(parent);
    ASSERT_NE(dialog, nullptr);
    const QList<QTimer *> timers = dialog->findChildren<QTimer *>();
    for (const QTimer *timer : timers)
        EXPECT_FALSE(timer->isActive()) << "a timer of " << timer->interval() << " ms would show the dialog";
    EXPECT_FALSE(dialog->isVisible());
}

TEST(RecordProgressDialogTest, CancelIsOfferedOnlyWhileRecordsRemain)
{
    QWidget parent;
    parent.show();
    RecordProgressDialog progress(&parent, QStringLiteral("export"));
    // Passes the delay with 50 ms to spare, so the very next recordDone is late enough to show the
    // dialog.
    QTest::qWait(RecordProgressDialog::kShowAfterMs + 50);
    ASSERT_TRUE(progress.recordDone(1, 3));
    QProgressDialog *dialog = progressDialogOf(parent);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    QPushButton *cancel = dialog->findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isEnabled());

    QTest::qWait(120); // the dialog is brought up to date a few times a second
    // With 3 of 3 records done nothing is left to stop, so the button goes grey although the
    // dialog still exists.
    EXPECT_TRUE(progress.recordDone(3, 3));
    EXPECT_FALSE(cancel->isEnabled());
    // A cancel once every record is taken stops nothing.
    dialog->cancel();
    QTest::qWait(120);
    EXPECT_TRUE(progress.recordDone(3, 3));
    EXPECT_FALSE(progress.wasCancelled());
}

TEST(RecordProgressDialogTest, ACancelWhileRecordsRemainStopsTheWalk)
{
    QWidget parent;
    parent.show();
    RecordProgressDialog progress(&parent, QStringLiteral("export"));
    QTest::qWait(RecordProgressDialog::kShowAfterMs + 50);
    ASSERT_TRUE(progress.recordDone(1, 1000));
    progressDialogOf(parent)->cancel();
    QTest::qWait(120);
    // The cancel is noticed at this call and not when it is made: recordDone returns false here,
    // and that is the walk's sign to stop.
    EXPECT_FALSE(progress.recordDone(256, 1000)); // a record at which the dialog is looked at
    EXPECT_TRUE(progress.wasCancelled());
}

TEST(RecordProgressDialogTest, AMessageBoxClosesTheDialogFirstAndTheWalkGoesOn)
{
    QWidget parent;
    parent.show();
    RecordProgressDialog progress(&parent, QStringLiteral("export"));
    QTest::qWait(RecordProgressDialog::kShowAfterMs + 50);
    ASSERT_TRUE(progress.recordDone(1, 10));
    ASSERT_NE(progressDialogOf(parent), nullptr);

    // The box is answered as soon as it shows; by then the dialog must be gone.
    bool dialogWhileBoxShown = true;
    QTimer::singleShot(0, [&] {
        dialogWhileBoxShown = progressDialogOf(parent) != nullptr;
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    MessageBoxHandler boxes;
    // Blocks until the box is answered, which the queued call does from within the box's event
    // loop.
    boxes.showMessage(QStringLiteral("done"));
    EXPECT_FALSE(dialogWhileBoxShown);
    EXPECT_EQ(progressDialogOf(parent), nullptr);
    QTest::qWait(120);
    // The walk carries on without a dialog, and the closing is not taken for a cancel by the user.
    EXPECT_TRUE(progress.recordDone(10, 10));
    EXPECT_FALSE(progress.wasCancelled());
}

TEST(MessageBoxTest, ALongListScrollsInTheDetailsAndTheBoxFitsTheScreen)
{
    QStringList suras;
    for (int i = 1; i <= 3000; ++i)
        suras.append(QStringLiteral("sura %1 is unknown").arg(1000 + i));
    struct Case
    {
        const char *name;
        QString text;
    };
    // The same 3000 entries in two shapes. The second has no line breaks, so a cut that counted
    // lines alone would leave it whole.
    const Case cases[] = {
        {"one line each", suras.join(QLatin1Char('\n'))},
        {"one long line", suras.join(QStringLiteral(", "))},
    };
    for (const Case &c : cases) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("title"), c.text, QMessageBox::Ok);
        fitMessageBoxToScreen(box);
        box.show();
        // Lets the box be laid out and shown before its frame is measured.
        QApplication::processEvents();
        const int screenHeight = box.screen()->availableGeometry().height();
        EXPECT_LE(box.frameGeometry().height(), screenHeight) << c.name;
        // Nothing is lost: the details hold the full text, while the box itself keeps a shorter
        // piece from its beginning.
        EXPECT_EQ(box.detailedText(), c.text) << c.name;
        EXPECT_TRUE(box.text().startsWith(QStringLiteral("sura 1001 is unknown"))) << c.name;
        EXPECT_LT(box.text().size(), c.text.size()) << c.name;
        box.close();
    }
}

// The counterpart of the long list: a text that fits must pass through unchanged, without a
// details part.
TEST(MessageBoxTest, AShortMessageKeepsItsTextAndHasNoDetails)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("title"), QStringLiteral("short"), QMessageBox::Ok);
    fitMessageBoxToScreen(box);
    EXPECT_EQ(box.text(), QStringLiteral("short"));
    EXPECT_TRUE(box.detailedText().isEmpty());
}

} // namespace
} // namespace velmora::test
