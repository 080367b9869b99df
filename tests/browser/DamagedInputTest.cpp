// The program started on damaged, foreign and unreadable table files: each
// gives one clear error naming the file, every window is still created and
// goes on working, and no table file is touched.

#include "BrowserTestSupport.h"
#include "../common/ExecSql.h"

#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TableModel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {
namespace {

// An unreadable file gives the same empty array as an empty one, so a caller cannot tell the two
// apart.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this function only, and compiles only because the function returns
// void. The destructor of QFile closes the file, so the bytes are written out before the program
// reads them.
void replaceContent(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// One damaged input: the file spoiled, how, and the words the error must
// hold besides the file's full path.
struct DamagedInput
{
    const char *name;
    const char *file;
    // A plain function pointer, so the lambdas of the list must capture nothing; all they know is
    // the full path.
    void (*spoil)(const QString &path);
    // UTF-8, looked for as a part of the message, so the words around it are free.
    const char *reason;
    bool needsNonRoot = false;
};

// In the first entry both calls of contentOf finish before replaceContent truncates the file,
// because arguments are evaluated before the call.
const DamagedInput kInputs[] = {
    {"Truncated", "HarfTZ.cds", [](const QString &f) { replaceContent(f, contentOf(f).left(contentOf(f).size() / 2)); },
     "the file is damaged (database disk image is malformed)"},
    {"BytesFlipped", "MotsTZ.cds",
     [](const QString &f) {
         // Every byte of the last page, where the rows are, inverted.
         QByteArray bytes = contentOf(f);
         // The file must hold at least 4096 bytes, or i would start below zero.
         for (qsizetype i = bytes.size() - 4096; i < bytes.size(); ++i)
             bytes[i] = static_cast<char>(~bytes[i]);
         replaceContent(f, bytes);
     },
     "the file is damaged (database disk image is malformed)"},
    {"EmptyFile", "DicMotsTZ.cds", [](const QString &f) { replaceContent(f, QByteArray()); },
     "the file is empty (0 bytes)"},
    {"WrongApplicationId", "SoraHarf2.cds",
     [](const QString &f) { execSql(f, QStringLiteral("PRAGMA application_id = 7")); },
     "application id 0x00000007 is not that of a table file"},
    {"MissingTable", "DicMotsTZ.cds", [](const QString &f) { execSql(f, QStringLiteral("DROP TABLE \"rows\"")); },
     "the file has no \"rows\" table"},
    {"WrongType", "MotsTZ.cds",
     [](const QString &f) { execSql(f, QStringLiteral("UPDATE \"rows\" SET NBHARF = 'x' WHERE rowid = 2")); },
     "row 2, field \"NBHARF\": expected an integer, found text"},
    {"ExtraColumn", "Sora.cds",
     [](const QString &f) { execSql(f, QStringLiteral("ALTER TABLE \"rows\" ADD COLUMN X")); },
     "the rows table has the column \"X\", which is no field"},
    {"NullWhereRequired", "Sora.cds",
     [](const QString &f) { execSql(f, QStringLiteral("UPDATE \"rows\" SET Name = NULL WHERE rowid = 2")); },
     // The table loads it as no value; the per-sura table, which needs it, refuses it.
     "الصف 2، الحقل \"Name\": لا قيمة فيه"},
    {"InvalidUtf8", "Quran.cds",
     [](const QString &f) {
         // The byte FF cannot occur in UTF-8. The cast keeps the bytes as they are and makes the
         // value text, so its encoding is at fault and not its type.
         execSql(f, QStringLiteral("UPDATE \"rows\" SET AIATANZIL = CAST(x'D8A8FFD8B3' AS TEXT) WHERE rowid = 3"));
     },
     "row 3, field \"AIATANZIL\": the text is not valid UTF-8"},
    {"ValueTooLong", "Sora.cds",
     [](const QString &f) {
         // The precision repeats the character: 26 times x, one more than the 25 the field takes.
         execSql(f, QStringLiteral("UPDATE \"rows\" SET Name = printf('%.*c', 26, 'x') WHERE rowid = 1"));
     },
     "row 1, field \"Name\": text of 26 characters is longer than the field's 25"},
    {"MemoOverTheCap", "Quran.cds",
     [](const QString &f) {
         execSql(f, QStringLiteral("UPDATE \"rows\" SET AIATANZIL = printf('%.*c', 5000000, 'x') WHERE rowid = 4"));
     },
     "row 4, field \"AIATANZIL\": a memo of 5000000 characters is longer than the 65536 characters a memo may hold"},
    {"Directory", "HarfTZ.cds",
     [](const QString &f) {
         // The file has to go first, since mkdir fails where the name is taken.
         QFile::remove(f);
         QDir().mkdir(f);
     },
     "it is a folder, not a table file"},
    {"Fifo", "Quran.cds",
     [](const QString &f) {
         // mkfifo also fails on an existing name.
         QFile::remove(f);
         ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0644), 0);
     },
     "it is a named pipe (FIFO), not a table file"},
    {"SymlinkLoop", "SoraHarf.cds",
     [](const QString &f) {
         QFile::remove(f);
         // Each link points to the other, so resolving either one never ends at a file. The second
         // is named SoraHarf.cds2 and does not collide with SoraHarf2.cds.
         ASSERT_TRUE(QFile::link(f + QStringLiteral("2"), f));
         ASSERT_TRUE(QFile::link(f, f + QStringLiteral("2")));
     },
     "Too many levels of symbolic links"},
    {"NoPermission", "Sora.cds",
     [](const QString &f) { ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::Permissions())); }, "Permission denied",
     true},
    {"SuraMissingALetterRow", "SoraHarf.cds",
     [](const QString &f) { execSql(f, QStringLiteral("DELETE FROM \"rows\" WHERE SORANO = 2 AND HARF = 'ط'")); },
     "the letter rows of sura 2 are out of step: row 56 belongs to sura 3 where \"ط\" of sura 2 was expected"},
};

// The checksum of every regular file of the folder, by name.
std::map<QString, QByteArray> checksums(const QString &folder)
{
    std::map<QString, QByteArray> sums;
    // Without the System flag the listing would leave out the FIFO and the links that lead
    // nowhere, and their removal would go unnoticed.
    for (const QFileInfo &info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // Folders, links, pipes and unreadable files keep this text, so their presence is compared
        // but not their content.
        QByteArray sum = QByteArrayLiteral("not a readable regular file");
        QFile file(info.absoluteFilePath());
        // The order matters: isFile is asked before open, because opening a FIFO for reading waits
        // until something writes to it.
        if (!info.isSymLink() && info.isFile() && file.open(QIODevice::ReadOnly))
            sum = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        sums[info.fileName()] = sum;
    }
    return sums;
}

class DamagedInputTest : public ::testing::TestWithParam<DamagedInput>
{ };

TEST_P(DamagedInputTest, OneClearErrorTheProgramGoesOnAndNoTableFileChanges)
{
    const DamagedInput &input = GetParam();
    // Root passes the permission check, so the expected error would not come up.
    if (input.needsNonRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root reads a file without permission";
    // Declared before the windows, so it exists when they start and outlives them.
    RecordingMessages boxes;
    ProgramFolder folder;
    const QString dat = folder.path() + QStringLiteral("Data/Dat/");
    const QString damaged = dat + QLatin1String(input.file);
    input.spoil(damaged);
    // Taken after the damage, so a difference later can only come from what ran since. The windows
    // live in a block of their own and are destroyed before the second look, which therefore
    // covers writing on close too.
    const auto before = checksums(dat);

    {
        // When the program starts
        ProgramWindows windows = createWindows();

        // Then one error names the file and says what is wrong
        ASSERT_EQ(boxes.errors.size(), 1) << boxes.errors.join(u'\n').toStdString();
        const QString &message = boxes.errors.first();
        // The path must stand in double quotes and in full, not just as a file name.
        EXPECT_TRUE(message.contains(QStringLiteral("\"%1\"").arg(damaged))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(input.reason))) << message.toStdString();
        std::printf("  %s: %s\n", input.name, message.toUtf8().constData());

        // And every window is there and every view can be shown
        ASSERT_TRUE(windows.formExport && windows.formQuranText && windows.formSGridHarf2 && windows.formH19);
        windows.formExport->show();
        const MainWindowControls ui(*windows.formExport);
        for (const View view : {View::Letters, View::Suras, View::PerSuraLetters, View::Words, View::DistinctWords,
                                View::SuraLetterRows, View::Verses}) {
            // Grabbing the grid paints it at once, so each view really reads its cells, including
            // the view whose table did not load.
            clickCategory(*ui.CategoryButtons1, viewIndex(view));
            ui.DBGrid1->grab();
        }
        // Still the one error from the start: showing a view of the damaged table must not report
        // it again.
        EXPECT_EQ(boxes.errors.size(), 1) << boxes.errors.join(u'\n').toStdString();
    }

    // And no table file was written, created or removed
    EXPECT_EQ(checksums(dat), before);
    // Gives back the rights that NoPermission took. It has to follow the comparison: once
    // readable, the file would get a real checksum instead of the placeholder it had before.
    QFile::setPermissions(damaged, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedInputTest, ::testing::ValuesIn(kInputs),
                         [](const ::testing::TestParamInfo<DamagedInput> &param) {
                             // GoogleTest needs these names to be unique and made of letters and
                             // digits, so a new entry must keep to that.
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace velmora::test
