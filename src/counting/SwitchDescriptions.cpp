/*
 * Builds the display lines for switch settings and variant changes by joining a direction-isolated
 * code word to the sentence the switch table gives for it.
 */
#include "SwitchDescriptions.h"

#include <QCoreApplication>

namespace velmora::counting {

QString leftToRightRun(const QString &text)
{
    // U+2066 opens the isolate and U+2069 closes it; without the second, the isolation would run
    // on to the end of the paragraph.
    return QChar(0x2066) + text + QChar(0x2069);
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
    // The switch table has no entry called "profile", so this form is handled before the lookup,
    // which would find no sentence.
    if (change.startsWith(QLatin1String("profile="))) {
        return leftToRightRun(change) + QStringLiteral(": ")
            + QCoreApplication::translate("SwitchDescriptions", "نص الملف الشخصي %1")
                  .arg(change.mid(int(qstrlen("profile="))));
    }
    const QString sentence = switchValueDescription(change);
    return sentence.isEmpty() ? change : leftToRightRun(change) + QStringLiteral(": ") + sentence;
}

} // namespace velmora::counting
