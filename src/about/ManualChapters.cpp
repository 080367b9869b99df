/*
 * Writes the prose chapters of the manual, each returned as an HTML fragment that helpHtml() joins
 * to the others. A chapter starts with an anchor the help window can scroll to, then mixes
 * paragraphs with tables. Window captions are translated in the context of the window that owns
 * them, so the manual names a control as the user sees it, while the explanations belong to the
 * "HelpText" context. The table of counting rules and the abjad values are read from the counting
 * code; the other texts are literals that must be kept in step with the program by hand.
 */
#include "ManualChapters.h"

#include "counting/LetterRules.h"
#include "counting/Switches.h"

#include <iterator>

namespace velmora {

namespace {

// A caption of a window as that window shows it, in the interface language.
QString caption(const char *context, const char *text)
{
    // Returns the source text itself when no translation is found, so a wrong context or a changed
    // caption shows up as Arabic in a translated manual and not as an error.
    return QCoreApplication::translate(context, text);
}

// The contexts tr() uses in those windows, which are the qualified class names. Renaming or moving
// a class means changing its string here too; the compiler won't notice a mismatch.
constexpr char kClaimWindow[] = "velmora::claims::ClaimWindow";
constexpr char kComparisonWindow[] = "velmora::claims::ComparisonWindow";
constexpr char kCatalogueTab[] = "velmora::claims::CatalogueTab";

// One row of a chapter's table. The two translatable members are looked up in different contexts:
// the caption in the window's, the explanation in "HelpText".
struct Entry
{
    // Has to equal the window's source text character for character, since it is the lookup key.
    // It carries no translation mark here.
    const char *caption; // the window's own text, in its context
    const char *arabic;  // what it means, marked for translation
    const char *english;
};

// The name goes into the attribute unescaped, so it must be a plain Latin identifier without
// quotes. It is the same string that TFormHelp::scrollToChapter() is given.
QString anchor(const char *name)
{
    return QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(name));
}

// Takes a half-open range, `last` being one past the final entry, so std::begin and std::end of an
// array fit directly and an empty range gives an empty table. One context serves the whole range,
// so entries of different windows can't share an array.
QString table(const ManualPage &page, const char *context, const Entry *first, const Entry *last)
{
    QString html = QStringLiteral("<table cellpadding=\"3\">");
    for (const Entry *e = first; e != last; ++e)
        html += page.row(caption(context, e->caption), e->arabic, e->english, false);
    return html + QStringLiteral("</table>");
}

// Rows are shown in this order. The command-line option is written inside both the Arabic and the
// English text, so renaming an option means editing both, and then the translation of the changed
// Arabic.
const Entry kQuantities[] = {
    {"عدد الحروف",
     QT_TRANSLATE_NOOP("HelpText",
                       "كم مرة ترد الحروف المكتوبة في خانة الحروف في النطاق، مجموعة (سطر الأوامر: --letters)"),
     "how often the letters written in the letters box occur in the scope, summed (command line: --letters)"},
    {"عدد كلمة",
     QT_TRANSLATE_NOOP("HelpText",
                       "كم مرة ترد صيغة الكلمة كما تكتب؛ عدة صيغ تفصلها فواصل تجمع أعدادها؛ مع توحيد الرسم "
                       "تقارن الكلمات بعد توحيد رسمها كما في مرشح الجدول (--word، --fold)"),
     "how often the word form occurs as written; several forms separated by commas add up their counts; with "
     "folding, words are compared after the Arabic folding of the table's filter (--word, --fold)"},
    {"عدد عائلة كلمة (مع السوابق)",
     QT_TRANSLATE_NOOP("HelpText",
                       "الكلمة وحدها ومع ما يتصل بها من سوابق: أ، ثم و أو ف، ثم ب أو ك أو ل أو ت؛ "
                       "والجواب يذكر كل صيغة عدت وعددها (--word-family)"),
     "the word alone and with the particles joined to it: أ, then و or ف, then ب, ك, ل or ت; the answer names every "
     "form counted with its count (--word-family)"},
    {"عدد عبارة", QT_TRANSLATE_NOOP("HelpText", "كم مرة ترد الكلمات متتابعة في آية واحدة (--phrase)"),
     "how often the words occur one after the other within one verse (--phrase)"},
    {"عدد كل الحروف", QT_TRANSLATE_NOOP("HelpText", "كل الحروف المعدودة في النطاق (--total letters)"),
     "every counted letter of the scope (--total letters)"},
    {"عدد الكلمات", QT_TRANSLATE_NOOP("HelpText", "كلمات النطاق (--total words)"),
     "the words of the scope (--total words)"},
    {"عدد الآيات", QT_TRANSLATE_NOOP("HelpText", "آيات النطاق (--total verses)"),
     "the verses of the scope (--total verses)"},
    {"عدد السور", QT_TRANSLATE_NOOP("HelpText", "السور التي يبلغها النطاق (--total suras)"),
     "the suras the scope reaches (--total suras)"},
    {"عدد البسملات غير المرقمة",
     QT_TRANSLATE_NOOP("HelpText", "البسملات غير المرقمة في أول السور التي يعدها المتغير (--total basmalas)"),
     "the unnumbered basmalas opening the suras that the variant counts (--total basmalas)"},
    {"مجموع أرقام الآيات التي فيها الحروف أو الكلمة",
     QT_TRANSLATE_NOOP("HelpText", "مجموع أرقام الآيات التي ترد فيها الحروف أو الكلمة (--sum-verse-numbers)"),
     "the sum of the numbers of the verses where the letters or the word occur (--sum-verse-numbers)"},
    {"مجموع أرقام السور التي فيها الحروف أو الكلمة",
     QT_TRANSLATE_NOOP("HelpText",
                       "مجموع أرقام السور التي ترد فيها الحروف أو الكلمة، كل سورة مرة (--sum-sura-numbers)"),
     "the sum of the numbers of the suras where the letters or the word occur, each sura once (--sum-sura-numbers)"},
    {"مجموع الجمل",
     QT_TRANSLATE_NOOP("HelpText",
                       "مجموع القيم العددية (حساب الجمل) للحروف المسماة، أو لكل الحروف إن لم يسم حرف؛ "
                       "القيم في جدول الجمل أدناه (--abjad)"),
     "the sum of the abjad values of the named letters, or of every letter when none is named; the values are in the "
     "abjad table below (--abjad)"},
};

// The examples show the accepted notation. 2:1-2:20,10:1-114:6 is two ranges, the first twenty
// verses of sura 2 and then everything from the start of sura 10 to the end; 9:128-129 leaves out
// the sura in the second half. For the letter ص the suras are 7, 19 and 38, since it is enough
// that the opening letters contain it.
const Entry kScopes[] = {
    {"النص كله", QT_TRANSLATE_NOOP("HelpText", "كل آيات النص (إن لم يعط نطاق)"),
     "every verse of the text (when no scope is given)"},
    {"سور", QT_TRANSLATE_NOOP("HelpText", "السور المسماة: 42,50 أو مدى 1-10 (--suras)"),
     "the suras named: 42,50 or a range 1-10 (--suras)"},
    {"السور المفتتحة بالحروف",
     QT_TRANSLATE_NOOP("HelpText",
                       "السور التي تفتتح بالحروف المسماة؛ الحرف الواحد يأخذ كل سورة في فواتحها هذا الحرف "
                       "(ص: 7 و19 و38) (--initials)"),
     "the suras that open with the letters named; one letter takes every sura whose opening letters hold it (ص: 7, 19 "
     "and 38) (--initials)"},
    {"آيات", QT_TRANSLATE_NOOP("HelpText", "مدى آيات أو عدة أمداء تفصلها فواصل: 2:1-2:20,10:1-114:6 (--verses)"),
     "a range of verses, or several separated by commas: 2:1-2:20,10:1-114:6 (--verses)"},
    {"عدا الآيات", QT_TRANSLATE_NOOP("HelpText", "آيات تترك من أي نطاق: 9:128-129 (--except)"),
     "verses left out of any scope: 9:128-129 (--except)"},
};

// The default divisor 19 is stated in prose here and isn't read from the claim code, so a change
// of that default has to be repeated in this text.
const Entry kProperties[] = {
    {"يقبل القسمة على", QT_TRANSLATE_NOOP("HelpText", "القيمة من مضاعفات m، و19 إن لم يعط قاسم (--divisible-by)"),
     "the value is a multiple of m, 19 when no divisor is given (--divisible-by)"},
    {"يساوي", QT_TRANSLATE_NOOP("HelpText", "القيمة تساوي N (--equals)"), "the value equals N (--equals)"},
    {"عدد أولي", QT_TRANSLATE_NOOP("HelpText", "القيمة عدد أولي (--prime)"), "the value is a prime (--prime)"},
};

// Every switch value with what it does: the one table of the counting rules.
QString switchTable(const ManualPage &page)
{
    // Built from the switch definitions themselves, so a new switch or value gets its row without
    // an edit here.
    QString html = QStringLiteral("<table cellpadding=\"3\">");
    for (int s = 0; s < counting::kSwitchCount; ++s) {
        const QStringList values = counting::switchValueNames(s);
        for (int v = 0; v < values.size(); ++v) {
            // Gives the form the rules have inside a variant, such as basmala=count in
            // tanzil+basmala=count, so a reader can copy it from the table.
            const QString name = counting::switchName(s) + QLatin1Char('=') + values[v];
            QString meaning = counting::switchValueDescription(s, v);
            // The default is an index into the same list of value names, so it is compared with
            // the loop's position and not with a name. The mark joins the meaning before the row
            // is made, and therefore appears in both places the meaning is passed.
            if (v == counting::switchDefault(s))
                meaning += QLatin1Char(' ') + helpText(QT_TRANSLATE_NOOP("HelpText", "(المعتاد)"));
            // The descriptions are in the interface language already.
            html += page.row(name, meaning, QString(), meaning, true);
        }
    }
    return html + QStringLiteral("</table>");
}

// The two chance figures: what is drawn, what each figure means, how to read them.
QString chanceFiguresSection(const ManualPage &page)
{
    // The order of the paragraphs matters: the last one speaks of the "first" and the "second"
    // figure, meaning the plain chance and then the chance with rules chosen afterwards, as they
    // are introduced here.
    QString html = QStringLiteral("<h4>%1</h4>")
                       .arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "رقما الصدفة وكيف يقرآن"),
                                         "the two chance figures and how to read them"));
    // The naive estimate takes each remainder as equally likely: for m = 19 it is 1/19, about
    // 5.3%. The share of draws can differ from it, because the draws follow the shape of the claim
    // over the actual text.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "الصدفة: يسحب البرنامج كميات من شكل الادعاء نفسه (مثلا العدد نفسه من الحروف يختار "
                          "عشوائيا في النطاق نفسه)، ويعطي نسبة السحبات التي لها الخاصية حسب القواعد "
                          "المختارة، مع مجال ثقة 95٪ (ويلسون) والتقدير الساذج 1/m. البذرة نفسها تعطي "
                          "السحبات نفسها."),
        "Chance: the program draws quantities of the claim's shape (for instance the same number of letters chosen "
        "at random over the same scope) and gives the share of draws that have the property under the chosen "
        "rules, with its 95% (Wilson) interval and the naive estimate 1/m. The same seed gives the same draws.");
    // For a word occurring 40 times, half to double means forms occurring 20 to 80 times. The case
    // without an estimate follows from counting the choices: 28 letters out of 28 can be chosen in
    // one way, so each draw would be the claim's own quantity.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "وتقارن الكلمة بصيغ يقارب عددها عددها (من نصفه إلى ضعفه، أو أقرب 50 صيغة)، والعبارة من "
                          "k كلمات بسلاسل من k كلمات متتالية داخل آية يقارب عددها عددها بالقاعدة نفسها. وإذا لم "
                          "يعرض الشكل إلا كمية واحدة (مثل الحروف الـ28 كلها من 28)، أو لم تقيم تحت كل المتغيرات "
                          "إلا سحبات قليلة، قال البرنامج «لا تقدير» وذكر السبب بدلا من نسبة لا معنى لها."),
        "A word is compared with forms of a similar count (half to double its own, or the 50 nearest), and a phrase "
        "of k words with the runs of k consecutive words within a verse of a similar count, by the same rule. Where "
        "the shape offers a single quantity (all 28 letters of 28), or too few draws could be evaluated under every "
        "variant, the program says \"not estimable\" and why, instead of a share that means nothing.");
    // Over the same draws this share can't be smaller than the first when the chosen variant is
    // among those tried: a draw that has the property under the chosen variant already has it
    // under at least one.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "الصدفة مع اختيار القواعد بعد النظر: نسبة السحبات التي لها الخاصية حسب واحد على "
                          "الأقل من المتغيرات المجربة. هي الرقم المنصف إذا اختيرت قواعد العد بعد رؤية "
                          "الأعداد."),
        "Chance with the rules chosen afterwards: the share of draws that have the property under at least one of "
        "the variants tried. It is the fair figure when the counting rules were chosen after seeing the counts.");
    // Refers back to both figures by their place, so keep it after the two paragraphs that define
    // them.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "كيف يقرآن: لا يلفت الادعاء النظر إلا إذا كانت صدفته صغيرة. وإذا كان الرقم الثاني "
                          "أكبر بكثير من الأول، فقد تكون القواعد اختيرت لتجعل الادعاء صحيحا، والرقم الثاني "
                          "هو الذي يقارن به. وما يعرضه النص من كميات بهذا الشكل يقول كم منها كان سيصح على "
                          "كل حال."),
        "How to read them: a claim is remarkable only when its chance is small. When the second figure is much "
        "larger than the first, the rules may have been chosen to make the claim hold, and the second figure is the "
        "one to compare with. How many quantities of this shape the text offers says how many of them would hold "
        "anyway.");
    return html;
}

} // namespace

// Follows the order of a claim: quantity, scope and property first, then the variants it is tried
// under, the chance figures that judge the result, and last the catalogue, the report and the find
// command. Later sections use terms the earlier ones define.
QString claimsChapter(const ManualPage &page)
{
    // The anchor stands before the heading, so scrolling to it brings the heading into view with
    // the text.
    QString html = anchor(kClaimsChapter)
        + QStringLiteral("<h3>%1</h3>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "فحص ادعاء"), "claim checker"));
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "أدوات ← فحص ادعاء يفحص ادعاء عدديا: كمية تعد في نطاق من النص، ويقال إن لها "
                          "خاصية. يحسب البرنامج الكمية حسب المتغير المختار وحسب كل متغير يستحق التجربة، "
                          "ثم يقدر كم مرة تكون لكمية من الشكل نفسه هذه الخاصية بالصدفة. والأمر "
                          "velmora-query claim يفعل الشيء نفسه من سطر الأوامر."),
        "Tools › Check a claim checks a numerical claim: a quantity counted over a scope of the text, said to have a "
        "property. The program counts the quantity under the chosen variant and under every variant worth trying, "
        "then estimates how often a quantity of the same shape has the property by chance. The command "
        "velmora-query claim does the same from the command line.");
    html += QStringLiteral("<h4>%1</h4>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "الكمية"), "quantity"));
    // This table and the two below name controls of the claim window, hence the shared context.
    html += table(page, kClaimWindow, std::begin(kQuantities), std::end(kQuantities));
    // The rule for 0 has to be spelled out because arithmetic says otherwise: 0 leaves no
    // remainder when divided by 19, yet a letter that doesn't occur must not pass as a multiple.
    html += page.paragraph(QT_TRANSLATE_NOOP("HelpText",
                                             "تقرأ الحروف والكلمات كما يكتبها النص: ی وک والأشكال "
                                             "المعروضة تقرأ حروفها العربية، ويقال ذلك مع الجواب. والقيمة 0 "
                                             "غير موجودة: ليست من مضاعفات عدد ولا عددا أوليا."),
                           "Letters and words are read as the text writes them: ی, ک and presentation forms are read "
                           "as their Arabic letters, and the answer says so. A value of 0 is absent: it is no "
                           "multiple and not a prime.");
    html += QStringLiteral("<h4>%1</h4>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "النطاق"), "scope"));
    html += table(page, kClaimWindow, std::begin(kScopes), std::end(kScopes));
    html += QStringLiteral("<h4>%1</h4>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "الخاصية"), "property"));
    html += table(page, kClaimWindow, std::begin(kProperties), std::end(kProperties));

    html += QStringLiteral("<h4>%1</h4>")
                .arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "المتغيرات وقواعد العد"),
                                  "variants and counting rules"));
    // Introduces the profile+rule=value notation that the table right after it relies on. As an
    // example of the search described, three rules with two values each give three single changes
    // and three pairs, so with the chosen variant seven readings of one profile.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "المتغير ملف شخصي (نص معدود) وقيم قواعد العد: tanzil+basmala=count هو نص تنزيل "
                          "مع عد البسملة. يجرب الادعاء حسب المتغير المختار، ثم حسب كل قاعدة تغير وحدها "
                          "وكل زوج من القواعد، على كل ملف شخصي محمّل. يعرض الجدول أولا المتغيرات التي "
                          "تغير الحكم، والقواعد الحاسمة هي أصغر التغييرات التي تقلب الحكم."),
        "A variant is a profile (a counted text) with values of the counting rules: tanzil+basmala=count is the "
        "Tanzil text with the basmala counted. The claim is tried under the chosen variant, then under each rule "
        "changed alone and every pair of rules, on every loaded profile. The table shows first the variants that "
        "change the verdict, and the deciding rules are the smallest changes that turn the verdict.");
    html += switchTable(page);

    html += chanceFiguresSection(page);

    html += QStringLiteral("<h4>%1</h4>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "الفهرس"), "the catalogue"));
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "تبويب الفهرس يفحص الادعاءات المنشورة المجموعة مع البرنامج (Data/Claims/catalogue.tsv)، "
                          "كل منها بالرقم الذي يذكره مصدره، بقواعد المتغير المختار وبكل متغير يستحق التجربة. "
                          "والأمر velmora-query claim --catalogue يفعل ذلك من سطر الأوامر."),
        "The catalogue tab checks the published claims that come with the program (Data/Claims/catalogue.tsv), each "
        "with the figure its source states, under the chosen variant and under every variant worth trying. The "
        "command velmora-query claim --catalogue does so from the command line.");
    // The captions belong to the catalogue tab and not to the claim window, so they are passed
    // with the tab's own context below; under the other one their translations would not be found.
    // The array holds pointers to literals and is used before the function returns.
    const Entry catalogueColumns[] = {
        {"المنشور", QT_TRANSLATE_NOOP("HelpText", "الرقم الذي يذكره مصدر الادعاء"),
         "the figure the claim's source states"},
        {"مطابق للمنشور", QT_TRANSLATE_NOOP("HelpText", "هل القيمة المعدودة هي الرقم المنشور"),
         "whether the value counted is the published figure"},
        {"المتغيرات التي يصح فيها", QT_TRANSLATE_NOOP("HelpText", "في كم متغير من المتغيرات المجربة تصح الخاصية"),
         "under how many of the variants tried the property holds"},
    };
    html += table(page, kCatalogueTab, std::begin(catalogueColumns), std::end(catalogueColumns));

    html += QStringLiteral("<h4>%1</h4>")
                .arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "التقرير والبحث"), "the report and find"));
    // The seed and the number of draws belong in the repeat command because the chance figures
    // come from random draws: the same seed gives the same draws, while the counted value needs
    // the text and the variant alone.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "حفظ التقرير يسأل أين يحفظ (HTML أو PDF). يذكر التقرير إصدار البرنامج وتاريخه "
                          "والأمر الذي يعيد الفحص بعينه (المتغير والبذرة وعدد السحبات)، والنصوص المعدودة "
                          "بأسمائها وبصماتها SHA-256، ومعاني القواعد. والأمر velmora-query claim --report "
                          "يكتب التقرير نفسه."),
        "Save the report asks where to save it (HTML or PDF). The report gives the program's version, its date and "
        "the command that repeats the check exactly (the variant, the seed and the number of draws), the counted "
        "texts with their names and SHA-256 checksums, and what the rules mean. The command velmora-query claim "
        "--report writes the same report.");
    // Shows why one striking claim says little. One letter in each sura already gives 28 × 114 =
    // 3192 quantities; if one in 19 were a multiple of 19 by chance, that alone would make 168 of
    // them.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "الأمر velmora-query find يسرد كل كمية من شكل واحد لها خاصية (حرف في كل سورة، أو في "
                          "كل زوج من السور، أو كل صيغة كلمة في النص كله)، فيظهر كم ادعاء من هذا النوع "
                          "يعرضه النص على كل حال."),
        "The command velmora-query find lists every quantity of one shape that has a property (a letter in each "
        "sura, or in each pair of suras, or each word form in the whole text), which shows how many claims of that "
        "kind the text offers anyway.");
    return html;
}

// Explains the map of differences and then, in a table, the columns of the verse list under it.
QString comparisonChapter(const ManualPage &page)
{
    QString html = anchor(kComparisonChapter)
        + QStringLiteral("<h3>%1</h3>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "مقارنة"), "comparison"));
    // The sign follows from A − B: a verse with 20 letters under A and 19 under B adds 1 to its
    // sura, and swapping the variants turns it into −1. Differences can therefore cancel in a
    // total while verses still differ, which is why the verse list is described as well.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "أدوات ← مقارنة تقارن متغيرين أ وب (نصين، أو نصا واحدا بقاعدتين). تعرض خريطة "
                          "الفروق لكل سورة وحرف الفرق أ − ب، والفرق الكلي، ثم الآيات التي تختلف أعدادها. "
                          "اختيار آية يعرض نصيها جنبا إلى جنب والكلمات المختلفة معلّمة، والنقر المزدوج "
                          "يفتحها في النافذة الرئيسية. والأمر velmora-query compare يكتب الفروق نفسها."),
        "Tools › Comparison compares two variants A and B (two texts, or one text under two rules). The map of "
        "differences shows, for each sura and letter, the difference A − B, and the total difference, then the "
        "verses whose counts differ. Choosing a verse shows its two texts side by side with the differing words "
        "marked, and a double click opens it in the main window. The command velmora-query compare writes the same "
        "differences.");
    // Captions of the comparison window, looked up in its context below. A and B mean the same
    // variants here as in the paragraph above.
    const Entry columns[] = {
        {"حروف أ", QT_TRANSLATE_NOOP("HelpText", "حروف الآية في المتغير أ"),
         "the letters of the verse under variant A"},
        {"حروف ب", QT_TRANSLATE_NOOP("HelpText", "حروف الآية في المتغير ب"),
         "the letters of the verse under variant B"},
        {"كلمات أ", QT_TRANSLATE_NOOP("HelpText", "كلمات الآية في المتغير أ"),
         "the words of the verse under variant A"},
        {"كلمات ب", QT_TRANSLATE_NOOP("HelpText", "كلمات الآية في المتغير ب"),
         "the words of the verse under variant B"},
    };
    html += table(page, kComparisonWindow, std::begin(columns), std::end(columns));
    return html;
}

// A single paragraph without a table, because the window's columns are described in the sentence
// itself. The remainder by 19 is 0 for a multiple: a text of 133 letters gives 0, as 133 = 7 × 19,
// and one of 134 gives 1.
QString pasteChapter(const ManualPage &page)
{
    QString html = anchor(kPasteChapter)
        + QStringLiteral("<h3>%1</h3>")
              .arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "عد نص ملصوق"), "counting a pasted text"));
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "ملف ← لصق يعد حروف نص ملصوق وكلماته حسب قواعد الملف الشخصي المفتوح (القواعد "
                          "التي بنيت بها جداوله): جدول الحروف الثمانية والعشرين، ومجموع الحروف وباقي قسمته "
                          "على 19، وعدد الكلمات، وما لم يعد من محارف. يعاد العد مع كل تغيير في النص."),
        "File › Paste counts the letters and words of a pasted text under the rules of the open profile (the rules "
        "its tables were built by): the table of the 28 letters, the total of letters and its remainder by 19, the "
        "number of words, and the characters that were not counted. The text is counted again on every change.");
    return html;
}

// Lists the values from the rules object, so the printed table follows what abjadOf() returns.
QString abjadChapter(const ManualPage &page)
{
    QString html = anchor(kAbjadChapter)
        + QStringLiteral("<h3>%1</h3>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "قيم الجمل"), "abjad values"));
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "القيمة العددية لكل حرف بالترتيب المشرقي، كما يجمعها مجموع الجمل. والحرف الذي "
                          "تبقيه قاعدة حرفا مستقلا قيمته قيمة الحرف الذي يمثله."),
        "The numerical value of each letter in the eastern order, as the abjad sum adds them. A character that a "
        "rule keeps as a letter of its own is worth the letter it stands for.");
    // The bundled rules and not those of the open profile, so the chapter is the same whichever
    // corpus is open.
    const counting::LetterRules &rules = counting::bundledLetterRules();
    QString row;
    QString cells;
    // Goes past the 28 letters to the further symbols of the rules, which are the characters a
    // rule may keep as letters of their own.
    for (int symbol = 0; symbol < rules.symbolCount(); ++symbol) {
        // The empty test must come before at(0), which needs at least one character. isLetter()
        // goes by the Unicode category, and the small alef is a combining mark there, so it is
        // skipped.
        const QString text = rules.symbolText(symbol);
        // Marks (the small alef) are no letters and have no value of their own.
        if (text.isEmpty() || !text.at(0).isLetter())
            continue;
        // The symbol's text is put in first and the number second, in the order of the
        // placeholders; the value comes out in Western digits.
        cells += QStringLiteral("<td align=\"center\"><b>%1</b><br>%2</td>")
                     .arg(text.toHtmlEscaped())
                     .arg(rules.abjadOf(symbol));
        // Ends a row after indexes 13 and 27, so the 28 letters stand in two rows of fourteen and
        // further symbols begin a new one. The test uses the symbol's index and not the number of
        // cells, so a skipped mark leaves its row shorter.
        if (symbol == counting::kLetters - 1 || symbol % 14 == 13) {
            row += QStringLiteral("<tr>%1</tr>").arg(cells);
            cells.clear();
        }
    }
    // Flushes a last row that didn't reach a break. With three further letters at indexes 28 to
    // 30, those three cells would otherwise be lost.
    if (!cells.isEmpty())
        row += QStringLiteral("<tr>%1</tr>").arg(cells);
    // Despite its name, `row` holds all the finished rows by now.
    return html + QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(row);
}

// Fixed text that doesn't depend on the open profile, unlike the notice in the About window.
QString textsChapter(const ManualPage &page)
{
    QString html = anchor(kTextsChapter)
        + QStringLiteral("<h3>%1</h3>")
              .arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "النصوص المرفقة ومصادرها"), "the bundled texts"));
    // Profile names, versions and licences are written out in both languages, and nothing here
    // reads them from the corpus files. Replacing a bundled text means updating the Arabic, the
    // English and the translation together.
    html += page.paragraph(
        QT_TRANSLATE_NOOP("HelpText",
                          "للبرنامج أربعة ملفات شخصية، لكل منها نص معدود: tanzil (الافتراضي، في Data/Dat) نص تنزيل "
                          "simple-clean 1.1؛ وmadina نص حفص العثماني لمصحف المدينة؛ وimla النص نفسه بالرسم الإملائي، "
                          "وكلاهما من الحزمة @ghoran/text 0.0.8 (MIT)؛ وuthmani نص تنزيل العثماني 1.0.2 (© 2008-2010 "
                          "Tanzil.net) كما نشرته نسخة Text-Fabric q-ran/quran (CC BY 4.0، "
                          "https://github.com/q-ran/quran) مع صرف المدونة القرآنية العربية 0.4 (© 2011 Kais Dukes، "
                          "رخصة GNU العامة، http://corpus.quran.com). نصوص تنزيل برخصة Creative Commons Attribution "
                          "3.0، تنسخ كما هي مع إشعارها ورابط إلى https://tanzil.net، ونافذة «عن البرنامج» تعرض إشعار "
                          "الملف الشخصي المفتوح."),
        "The program has four profiles, each with a counted text: tanzil (the default, in Data/Dat) the Tanzil "
        "simple-clean 1.1 text; madina the Uthmani Hafs text of the Madina mushaf; imla the same text in modern "
        "dictation spelling, both from the package @ghoran/text 0.0.8 (MIT); and uthmani the Tanzil Uthmani 1.0.2 "
        "text (© 2008-2010 Tanzil.net) as published by the Text-Fabric edition q-ran/quran (CC BY 4.0, "
        "https://github.com/q-ran/quran) with the Quranic Arabic Corpus 0.4 morphology (© 2011 Kais Dukes, GNU "
        "General Public License, http://corpus.quran.com). The Tanzil texts are under Creative Commons Attribution "
        "3.0, copied verbatim with their notice and a link to https://tanzil.net; the About window shows the notice "
        "of the open profile.");
    return html;
}

} // namespace velmora
