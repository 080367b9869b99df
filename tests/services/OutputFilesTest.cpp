// The services every output file goes through: names kept byte for byte,
// the partial files an interrupted export leaves, and the folder an export
// cannot be written to.

#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/FileErrors.h"
#include "platform/services/FileNames.h"
#include "platform/services/Interruption.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {
namespace {

TEST(FileNames, EveryNameComesBackByteForByte)
{
    const QByteArray cases[] = {
        QByteArray("plain.csv"),
        QByteArray("\xd8\xb3\xd9\x88\xd8\xb1\xd8\xa9.csv"), // valid UTF-8 (Arabic)
        QByteArray("latin1-\xe9t\xe9.csv"),                 // ISO-8859-1 bytes
        QByteArray("\xff\xfe"),
        QByteArray("cut-\xd8"), // a sequence cut short at the end
        QByteArray("overlong-\xc0\xaf"),
        QByteArray("surrogate-\xed\xa0\x80"), // UTF-8 of a surrogate is not valid
        QByteArray("emoji-\xf0\x9f\x98\x80"),
    };
    for (const QByteArray &bytes : cases) {
        const QString name = fileNameFromNative(bytes);
        EXPECT_EQ(nativeFileName(name), bytes) << bytes.toHex().constData();
    }
    EXPECT_EQ(fileNameFromNative("\xd8\xb3\xd9\x88\xd8\xb1\xd8\xa9"), QStringLiteral("سورة"));
    EXPECT_EQ(nativeFileName(QStringLiteral("سورة")), QStringLiteral("سورة").toUtf8());
}

// Sets the modification time of `path` `seconds` from now.
void touch(const QString &path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.close();
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec += seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(PartialFiles, OnlyTheProgramsOwnOlderThanTheProcessAreRemoved)
{
    QTemporaryDir out;
    QTemporaryDir documents;
    const auto in = [](const QTemporaryDir &dir, const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    const struct
    {
        QString path;
        int age; // seconds from now
        bool removed;
    } cases[] = {
        {in(out, ".25-10-2022_Statis_HarfParSora_7.csv.a1B2c3.velmora-partial"), -3600, true},
        {in(documents, ".chart.png.Zz9yX8.velmora-partial"), -60, true},
        {in(out, ".newer.csv.a1B2c3.velmora-partial"), 3600, false}, // another instance is writing it
        {in(out, "a.csv"), -3600, false},
        {in(out, ".a.csv.a1B2c3"), -3600, false},
        {in(out, ".a.csv.abc.velmora-partial"), -3600, false},
        {in(out, "a.csv.a1B2c3.velmora-partial"), -3600, false}, // not hidden: not ours
    };
    for (const auto &c : cases)
        touch(c.path, c.age);
    // A link of the same form is left: it is nobody's partial file.
    const QString link = in(out, ".link.csv.q1w2e3.velmora-partial");
    ASSERT_EQ(::symlink(QFile::encodeName(cases[3].path).constData(), QFile::encodeName(link).constData()), 0);

    EXPECT_EQ(removeStalePartialFiles({out.path(), documents.path()}, QDateTime::currentDateTimeUtc()), 2);
    for (const auto &c : cases)
        EXPECT_EQ(QFileInfo::exists(c.path), !c.removed) << c.path.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(PartialFiles, TheFormOfTheirNames)
{
    EXPECT_TRUE(isPartialFileName(QStringLiteral(".out.xlsx.AbC123.velmora-partial")));
    EXPECT_FALSE(isPartialFileName(QStringLiteral(".out.xlsx.1234.partial.xlsx")));
    EXPECT_FALSE(isPartialFileName(QStringLiteral("out.xlsx")));
}

TEST(ExportFolderErrors, NameTheRealCauseOfEachFolder)
{
    // Regular files where both folders should be: neither can hold a file,
    // even one made by the superuser, and neither is missing.
    QTemporaryDir home;
    const QString programOut = home.filePath(QStringLiteral("Out"));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    touch(programOut, 0);
    touch(documents, 0);
    try {
        chooseExportFolder(programOut, documents);
        FAIL() << "no error";
    } catch (const Error &error) {
        const QString message = error.message();
        EXPECT_TRUE(message.contains(QStringLiteral("\"%1\"").arg(programOut))) << message.toStdString();
        EXPECT_TRUE(message.contains(documents + QStringLiteral("/Velmora/"))) << message.toStdString();
        EXPECT_TRUE(message.contains(writeFailureReason(ENOTDIR))) << message.toStdString();
        EXPECT_FALSE(message.contains(writeFailureReason(ENOENT))) << message.toStdString();
    }
}

} // namespace
} // namespace velmora::test
