// The nineteen-letter layout window in each interface language. Its grid
// lays the letters out as in Arabic whatever the language.

#include "browser/Language.h"
#include "corpus/CorpusStore.h"
#include "layout19/NineteenLayoutWindow.h"
#include "platform/widgets/StringGrid.h"

#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(LayoutLanguage, TheWindowSpeaksTheLanguageAndItsButtonKeepsItsText)
{
    const struct
    {
        Language language;
        const char *title, *button;
    } cases[] = {
        {Language::Arabic, "عرض نص القرآن 19 حرف للسطر", "عرض نص القرآن 19 حرف للسطر"},
        {Language::English, "The text of the Quran, 19 letters per line", "19 letters per line"},
        {Language::French, "Le texte du Coran, 19 lettres par ligne", "19 lettres par ligne"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(applyLanguage(c.language));
        CorpusStore store;
        TFormH19 form(store);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(form.Button22->text(), QString::fromUtf8(c.button));
        EXPECT_EQ(form.Button22->width(), 193);
        EXPECT_EQ(form.StringGrid1->layoutDirection(), Qt::LeftToRight);
        if (c.language != Language::Arabic) {
            // The designed width holds the translated caption.
            EXPECT_LE(QFontMetrics(form.Button22->font()).horizontalAdvance(form.Button22->text()) + 12,
                      form.Button22->width())
                << c.button;
        }
    }
    applyLanguage(Language::Arabic);
}

} // namespace
} // namespace velmora
