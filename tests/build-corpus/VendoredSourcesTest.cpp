// The recorded checksums of the vendored files and the Tanzil XML reader:
// the build reads a vendored file only while it is the file recorded, and
// reads the Uthmani text's suras, verses, basmalas and notice.

#include "BuildFixtures.h"
#include "ProfileSources.h"
#include "RecordedChecksums.h"
#include "platform/services/Error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace corpusbuild;
using testing::HasSubstr;

// Runs the action and returns the text of the Error it throws, or an empty string when it throws
// none, so comparing the result with std::string() checks for success. Only Error is caught: an
// exception of another type leaves this function and fails the test.
std::string errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &error) {
        return error.what();
    }
    return {};
}

// The SHA-256 of the three bytes "abc" in lower-case hex. The tests compare it as a string, so the
// case of the digits matters.
const QString kSumOfAbc = QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

TEST(RecordedChecksums, ReadsTheFormatOfSha256sum)
{
    // A comment line and a blank line are skipped. The first sum is given in upper case and must
    // come back in lower case; the second path carries the * by which sha256sum marks binary mode,
    // which must not stay in the key.
    const QHash<QString, QString> recorded = parseRecordedChecksums(
        QStringLiteral("# comment\n%1  dir/a.txt\n\n%2 *b.bin\n").arg(kSumOfAbc.toUpper(), QString(64, u'0')),
        QStringLiteral("SUMS"));
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded.value(QStringLiteral("dir/a.txt")), kSumOfAbc);
    EXPECT_EQ(recorded.value(QStringLiteral("b.bin")), QString(64, u'0'));

    const struct
    {
        const char *text;
        const char *message;
    } cases[] = {
        {"abc  a.txt\n", "SUMS, line 1: expected a SHA-256 in hex, two spaces and a path"},
        {"\n0000000000000000000000000000000000000000000000000000000000000000a.txt\n", "SUMS, line 2: expected"},
        {"0000000000000000000000000000000000000000000000000000000000000000  a.txt\n"
         "1111111111111111111111111111111111111111111111111111111111111111  ./a.txt\n",
         "SUMS, line 2: a.txt is listed twice"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(errorOf([&] { parseRecordedChecksums(QString::fromUtf8(c.text), QStringLiteral("SUMS")); }),
                    HasSubstr(c.message));
    }
}

TEST(RecordedChecksums, AChangedFileIsNamedWithBothChecksums)
{
    const QHash<QString, QString> recorded{{QStringLiteral("texts/a.txt"), kSumOfAbc}};
    // The last argument holds the file's contents and the third the path that the message shows,
    // so this test needs no file on disk.
    EXPECT_EQ(errorOf([&] { checkRecordedChecksum(recorded, QStringLiteral("texts/a.txt"), "/s/texts/a.txt", "abc"); }),
              std::string());
    EXPECT_EQ(errorOf([&] { checkRecordedChecksum(recorded, QStringLiteral("other.txt"), "/s/other.txt", "x"); }),
              std::string())
        << "a file that is not listed is not checked";
    // One changed byte must give an error with the full path, the sum found and the sum recorded.
    const std::string message = errorOf(
        [&] { checkRecordedChecksum(recorded, QStringLiteral("texts/a.txt"), "/s/texts/a.txt", "abd"); });
    EXPECT_THAT(message, HasSubstr("/s/texts/a.txt is not the vendored file"));
    EXPECT_THAT(message, HasSubstr(sha256Hex("abd").toStdString()));
    EXPECT_THAT(message, HasSubstr("SHA256SUMS records " + kSumOfAbc.toStdString()));
}

// Every file of the two sources vendored whole is recorded, and is the file
// recorded.
TEST(RecordedChecksums, TheVendoredSourcesAreRecordedAndUnchanged)
{
    const QString folder = sourceDataDir();
    const QHash<QString, QString> recorded = readRecordedChecksums(folder);
    // Each file found must be in the list, and the iterator gives each path once. Equal counts at
    // the end therefore mean that the list and the two folders hold exactly the same files; an
    // entry for a file elsewhere would fail the test too.
    int files = 0;
    for (const char *vendored : {"tanzil-uthmani-1.0.2", "quran-morphology-tf-0.4"}) {
        QDirIterator it(QDir(folder).filePath(QLatin1String(vendored)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The list's keys are paths relative to the source folder, with forward slashes as
            // QDir writes them on each platform.
            const QString relative = QDir(folder).relativeFilePath(path);
            SCOPED_TRACE(relative.toStdString());
            ++files;
            ASSERT_TRUE(recorded.contains(relative));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(sha256Hex(file.readAll()), recorded.value(relative));
        }
    }
    EXPECT_EQ(files, recorded.size()) << "SHA256SUMS lists a file that is not there";
    // The sum is repeated here so that changing the text and SHA256SUMS together still fails a
    // test.
    EXPECT_EQ(recorded.value(QStringLiteral("tanzil-uthmani-1.0.2/quran-uthmani.xml")),
              QStringLiteral("bb2fe2b9e86b532228d7f74005080c1679c14aa2da6024fe30d29772f4f5b189"));
}

const char *const kSmallXml = R"(<?xml version="1.0" encoding="utf-8" ?>
<!--
#====
#  A Quran Text (version 1)
#  Copyright (C) Someone
#    indented line
#====
-->
<quran>
	<sura index="1" name="الفاتحة">
		<aya index="1" text="بِسْمِ ٱللَّهِ" />
		<aya index="2" text="ٱلْحَمْدُ لِلَّهِ" />
	</sura>
	<sura index="2" name="البقرة">
		<aya index="1" text="الٓمٓ" bismillah="بِّسْمِ ٱللَّهِ" />
	</sura>
</quran>
)";

TEST(TanzilXml, ReadsSurasVersesBasmalasAndTheNotice)
{
    const TanzilXmlText text = parseTanzilXml(kSmallXml, QStringLiteral("small.xml"));
    // The verses form one flat list across the suras, and versesPerSura divides it: with {2, 1}
    // the third verse is 2:1.
    EXPECT_EQ(text.verses,
              (QList<QString>{QStringLiteral("بِسْمِ ٱللَّهِ"), QStringLiteral("ٱلْحَمْدُ لِلَّهِ"), QStringLiteral("الٓمٓ")}));
    EXPECT_EQ(text.versesPerSura, (QList<int>{2, 1}));
    ASSERT_EQ(text.basmalas.size(), 1);
    EXPECT_EQ(text.basmalas[0].sura, 2);
    EXPECT_EQ(text.basmalas[0].text, QStringLiteral("بِّسْمِ ٱللَّهِ"));
    // The notice comes from the XML comment without the ruler lines, the leading # and the
    // indentation.
    EXPECT_EQ(text.notice, QStringLiteral("A Quran Text (version 1)\nCopyright (C) Someone\nindented line"));
}

TEST(TanzilXml, MalformedTextsNameTheFileAndLine)
{
    const QString good = QString::fromUtf8(kSmallXml);
    const struct
    {
        QString xml;
        const char *message;
    } cases[] = {
        {good.left(good.indexOf(QLatin1String("</sura>"))), "small.xml, line 13: not well-formed XML"},
        {QString(good).replace(QLatin1String("sura index=\"2\""), QLatin1String("sura index=\"3\"")),
         "small.xml, line 14: sura 3 where sura 2 was expected"},
        {QString(good).replace(QLatin1String("aya index=\"2\""), QLatin1String("aya index=\"3\"")),
         "small.xml, line 12: verse 1:3 where 1:2 was expected"},
        {QString(good).replace(QLatin1String("aya index=\"2\""), QLatin1String("aya index=\"two\"")),
         "small.xml, line 12: expected a positive index"},
        {QString(good).replace(QStringLiteral("text=\"الٓمٓ\""), QLatin1String("text=\" \"")),
         "small.xml, line 15: verse 2:1 has no text"},
        {QString(good).replace(QStringLiteral("text=\"ٱلْحَمْدُ لِلَّهِ\""),
                               QStringLiteral("text=\"ٱلْحَمْدُ\" bismillah=\"بِسْمِ\"")),
         "small.xml, line 12: verse 1:2 carries a basmala"},
        {QString(good).replace(QLatin1String("<sura index=\"2\""), QLatin1String("<page index=\"2\"")),
         "small.xml, line 14: unexpected element <page>"},
        {QStringLiteral("<quran></quran>"), "small.xml: no verses"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_THAT(errorOf([&] { parseTanzilXml(c.xml.toUtf8(), QStringLiteral("small.xml")); }),
                    HasSubstr(c.message));
    }
}

// A source folder whose counted text is an XML text of three suras, the
// basmala heading suras 2 and 3.
class XmlProfile : public testing::Test
{
protected:
    // Fills the temporary folder with the real rules, source list and notice, and with small texts
    // in place of the large ones. No checksum list is written, so the replaced files are accepted
    // until a test adds one.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // QFile does not create missing folders, so the subfolder is made before any file is
        // written.
        QDir(m_dir.path()).mkpath(QStringLiteral("json"));
        for (const char *name : {kLetterRules, kSourceList, kTanzilNotice})
            QFile::copy(sourceDataDir() + QLatin1Char('/') + QLatin1String(name), path(QLatin1String(name)));
        // Four verses, to agree with the sura facts below: 2 + 1 + 1.
        const QByteArray json = verseArrayJson({"بسم الله", "الحمد لله", "الم", "قل"});
        write(QLatin1String(kTanzilText), json);
        write(QLatin1String(kMadinaText), json);
        write(QLatin1String(kSuraFacts), suraFactsTsv({2, 1, 1}));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Replaces a file that is already there, so a test can override what SetUp wrote. The file is
    // flushed and closed when the function returns, before anything reads it. A failed ASSERT
    // leaves only this function, not the test that called it.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The XML text with the basmala attributes given for suras 2 and 3 (none
    // where null), written as text.xml and read as the counted text.
    std::string read(const char *basmala2, const char *basmala3, CorpusSources *out = nullptr) const
    {
        // A null pointer leaves the attribute out altogether, which differs from an attribute with
        // an empty value.
        const auto attribute = [](const char *basmala) {
            return basmala ? QStringLiteral(" bismillah=\"%1\"").arg(QString::fromUtf8(basmala)) : QString();
        };
        write(QStringLiteral("text.xml"),
              QStringLiteral("<!-- # The notice -->\n<quran><sura index=\"1\"><aya index=\"1\" text=\"بِسْمِ ٱللَّهِ\"/>"
                             "<aya index=\"2\" text=\"ٱلْحَمْدُ لِلَّهِ\"/></sura>"
                             "<sura index=\"2\"><aya index=\"1\" text=\"الٓمٓ\"%1/></sura>"
                             "<sura index=\"3\"><aya index=\"1\" text=\"قُلْ\"%2/></sura></quran>")
                  .arg(attribute(basmala2), attribute(basmala3))
                  .toUtf8());
        ProfileOptions options{QStringLiteral("x"), path(QStringLiteral("text.xml")), path(QLatin1String(kLetterRules)),
                               WordRule::AnySpace, m_dir.path()};
        // readProfileSources fills this, but these tests do not look at it.
        LetterRules rules;
        // The sources are handed to the caller only when reading succeeds; after an error *out is
        // unchanged and the returned message tells why.
        return errorOf([&] {
            CorpusSources sources = readProfileSources(options, &rules);
            if (out)
                *out = std::move(sources);
        });
    }

    // GoogleTest builds a new fixture for each test, so each has its own folder, deleted with the
    // fixture.
    QTemporaryDir m_dir;
};

TEST_F(XmlProfile, ReadsTheVersesAndKeepsTheTextsNoticeBesideTanzils)
{
    CorpusSources sources;
    // A shadda on the basmala's first letter is a mark: it counts as 1:1.
    ASSERT_EQ(read("بِسْمِ ٱللَّهِ", "بِّسْمِ ٱللَّهِ", &sources), std::string());
    ASSERT_EQ(sources.suras.size(), 3);
    // The vowel signs show that the verses come from text.xml, since the JSON texts written by
    // SetUp have none.
    EXPECT_EQ(sources.suras[0].verses, (QList<QString>{QStringLiteral("بِسْمِ ٱللَّهِ"), QStringLiteral("ٱلْحَمْدُ لِلَّهِ")}));
    EXPECT_EQ(sources.suras[2].verses, QList<QString>{QStringLiteral("قُلْ")});
    EXPECT_EQ(sources.countedField, QStringLiteral("AIAX"));
    // The entries are copied into a hash to be looked up by key, so the test does not depend on
    // their order.
    QHash<QString, QString> about;
    for (const auto &[key, value] : sources.about)
        about.insert(key, value);
    EXPECT_EQ(about.value(QStringLiteral("counted_text_notice")), QStringLiteral("The notice"));
    EXPECT_TRUE(about.value(QStringLiteral("notice")).startsWith(QStringLiteral("Tanzil Quran Text")));
}

TEST_F(XmlProfile, BasmalasThatTheProgramWouldCountWronglyStopTheBuild)
{
    // Only sura 2 has a basmala here, where suras 2 and 3 both need one.
    EXPECT_THAT(read("بِسْمِ ٱللَّهِ", nullptr), HasSubstr("text.xml: the basmala heads 1 suras, not suras 2 to 3 but 9"));
    // The basmala of sura 3 lacks its second word, so its letters differ from those of 1:1.
    EXPECT_THAT(read("بِسْمِ ٱللَّهِ", "بِسْمِ"), HasSubstr("text.xml: the basmala of sura 3 does not count as 1:1 does"));
    // The total is still four verses, so only a comparison sura by sura can find the difference.
    write(QLatin1String(kSuraFacts), suraFactsTsv({1, 2, 1}));
    EXPECT_THAT(read("بِسْمِ ٱللَّهِ", "بِسْمِ ٱللَّهِ"), HasSubstr("text.xml: sura 1 holds 2 verses but the sura facts give 1"));
}

TEST_F(XmlProfile, AVendoredFileThatWasChangedStopsTheBuild)
{
    // Passes without a checksum list, and leaves text.xml on disk for its sum to be taken.
    ASSERT_EQ(read("بِسْمِ ٱللَّهِ", "بِسْمِ ٱللَّهِ"), std::string());
    QFile text(path(QStringLiteral("text.xml")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString recordedSum = sha256Hex(text.readAll());
    text.close();
    // From here text.xml is checked. read() writes it anew on each call, but the same arguments
    // give the same bytes, so the next call still matches the sum.
    write(QLatin1String(kRecordedChecksums), QStringLiteral("%1  text.xml\n").arg(recordedSum).toUtf8());
    EXPECT_EQ(read("بِسْمِ ٱللَّهِ", "بِسْمِ ٱللَّهِ"), std::string()) << "the file recorded";
    // A single space added to the basmala of sura 3 changes the sum.
    const std::string message = read("بِسْمِ ٱللَّهِ", "بِسْمِ ٱللَّهِ ");
    EXPECT_THAT(message, HasSubstr(path(QStringLiteral("text.xml")).toStdString() + " is not the vendored file"));
    EXPECT_THAT(message, HasSubstr("SHA256SUMS records " + recordedSum.toStdString()));
    // The recorded sum of another file read by the build is checked too.
    write(QLatin1String(kRecordedChecksums),
          QStringLiteral("%1  %2\n").arg(kSumOfAbc, QLatin1String(kSuraFacts)).toUtf8());
    // The new list replaced the old one and no longer names text.xml, so the error can only come
    // from the sura facts, whose recorded sum is that of "abc".
    EXPECT_THAT(read("بِسْمِ ٱللَّهِ", "بِسْمِ ٱللَّهِ"), HasSubstr("sura-facts.tsv is not the vendored file"));
}

} // namespace
} // namespace velmora::test
