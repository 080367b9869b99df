// The uthmani profile opened like any other: the About window shows where
// its text comes from, the text's own notice after Tanzil's, and its
// figures beside the published ones.

#include "about/AboutWindow.h"
#include "corpus/CorpusProvenance.h"
#include "corpus/CorpusStore.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(AboutUthmani, ShowsTheTextsNoticeAndReproducesItsPublishedFigures)
{
    const QString folder = QStringLiteral(VELMORA_UTHMANI_DIR "/");
    CorpusStore store;
    store.loadTables(folder);
    TFormAbout about;
    about.showCorpus(readCorpusProvenance(folder), store);
    const QString text = about.TextAbout->toPlainText();
    for (const char *expected :
         {"uthmani", "Tanzil Quran Text, Uthmani, version 1.0.2", "AIAUTHMANI", "77430", "322606", "325665", "6236",
          "bb2fe2b9e86b532228d7f74005080c1679c14aa2da6024fe30d29772f4f5b189",
          "Tanzil Quran Text (Uthmani, version 1.0.2)", "Copyright (C) 2008-2010 Tanzil.net", "corpus.quran.com"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // Tanzil's notice of the simple-clean text comes first, the Uthmani
    // text's own after it.
    EXPECT_LT(text.indexOf(QStringLiteral("Copyright (C) 2007-2025 Tanzil Project")),
              text.indexOf(QStringLiteral("Copyright (C) 2008-2010 Tanzil.net")));
    // Suras, verses and words, each as published.
    const std::vector<PublishedFigure> published = publishedFigures(QStringLiteral("uthmani"), store);
    ASSERT_EQ(published.size(), 3u);
    for (const PublishedFigure &figure : published)
        EXPECT_TRUE(figure.matches()) << figure.english.toStdString() << " " << figure.actual;
    EXPECT_FALSE(text.contains(QStringLiteral("✗"))) << "no published figure is missed";
}

} // namespace
} // namespace velmora::test
