#include "SwitchDescriptions.h"

#include <QCoreApplication>

#include <array>

namespace velmora::counting {

namespace {

// Beside the names of Switches.cpp, in the same order: one sentence per
// value, unused ends nullptr.
constexpr std::array<std::array<const char *, 3>, kSwitchCount> kSentences = {{
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "أ إ آ ؤ ئ تعد ا ا ا و ي"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "أ إ آ ؤ ئ حروف مستقلة"), nullptr},
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "الهمزة المفردة ء لا تعد"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "الهمزة المفردة ء حرف مستقل"), nullptr},
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "الألف المقصورة ى تعد ي"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "الألف المقصورة ى حرف مستقل"), nullptr},
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "التاء المربوطة ة تعد ه"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "التاء المربوطة ة تعد ت"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "التاء المربوطة ة حرف مستقل")},
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "ألف الوصل ٱ تعد ا"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "ألف الوصل ٱ حرف مستقل"), nullptr},
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "كل فراغ يفصل بين الكلمات، والفراغ غير القابل للكسر منها"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "الفراغ العادي وحده يفصل بين الكلمات، وغيره يصل الحروف التي حوله"),
     nullptr},
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "البسملة غير المرقمة في أول السور 2 إلى 114 (إلا 9) لا تعد"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "البسملة غير المرقمة في أول السور 2 إلى 114 (إلا 9) تعد"), nullptr},
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "الحروف المقطعة تعد كما تكتب (الم ثلاثة حروف)"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "الحروف المقطعة تعد كما تنطق (الم: ألف لام ميم)"), nullptr},
    {QT_TRANSLATE_NOOP("SwitchDescriptions", "الألف الخنجرية (الصغيرة) علامة لا تعد"),
     QT_TRANSLATE_NOOP("SwitchDescriptions", "الألف الخنجرية (الصغيرة) تعد ا"), nullptr},
}};

QString translated(const char *text)
{
    return QCoreApplication::translate("SwitchDescriptions", text);
}

} // namespace

QString leftToRightRun(const QString &text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}

QString switchValueDescription(int index, int value)
{
    if (index < 0 || index >= kSwitchCount || value < 0 || value >= 3)
        return {};
    const char *sentence = kSentences[std::size_t(index)][std::size_t(value)];
    return sentence ? translated(sentence) : QString();
}

QString describeSwitch(const SwitchValues &values, int index)
{
    return leftToRightRun(values.describe(static_cast<Switch>(index))) + QStringLiteral(": ")
        + switchValueDescription(index, values.value(index));
}

QStringList describeChangedSwitches(const SwitchValues &values, const SwitchValues &defaults)
{
    QStringList lines;
    for (int s = 0; s < kSwitchCount; ++s) {
        if (values.value(s) != defaults.value(s))
            lines.append(describeSwitch(values, s));
    }
    return lines;
}

QString describeChange(const QString &change)
{
    const QString name = change.section(QLatin1Char('='), 0, 0);
    const QString value = change.section(QLatin1Char('='), 1);
    if (name == QLatin1String("profile"))
        return leftToRightRun(change) + QStringLiteral(": ")
            + translated(QT_TRANSLATE_NOOP("SwitchDescriptions", "نص الملف الشخصي %1")).arg(value);
    const int index = switchIndex(name);
    const QString sentence = switchValueDescription(index, switchValueIndex(index, value));
    return sentence.isEmpty() ? change : leftToRightRun(change) + QStringLiteral(": ") + sentence;
}

} // namespace velmora::counting
