// The imla profile opened like any other: the About window shows where it
// comes from and its figures.

#include "about/AboutWindow.h"
#include "corpus/CorpusProvenance.h"
#include "corpus/CorpusStore.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(AboutImla, ShowsTheThirdProfileWithItsFigures)
{
    const QString folder = QStringLiteral(VELMORA_IMLA_DIR "/");
    CorpusStore store;
    store.loadTables(folder);
    TFormAbout about;
    about.showCorpus(readCorpusProvenance(folder), store);
    const QString text = about.TextAbout->toPlainText();
    for (const char *expected : {"imla", "modern dictation spelling", "AIAIMLA", "77781", "328892", "331604", "6236",
                                 "a470e1f35c36bc4496f27d070eab1dcb9fa936319750a75976de92e630751958"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

} // namespace
} // namespace velmora::test
