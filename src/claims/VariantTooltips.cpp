/*
 * Builds the multi-line texts that spell out a variant: its trimmed string and one line per
 * switch, or one line per change. A string the source cannot read still gets a tooltip, since the
 * failure's message takes the place of the switch lines.
 */
#include "VariantTooltips.h"

#include "counting/SwitchDescriptions.h"
#include "platform/services/Error.h"

namespace velmora::claims {

QString variantTooltip(VariantSource &source, const QString &variant)
{
    if (variant.trimmed().isEmpty())
        return {};
    QStringList lines{variant.trimmed()};
    try {
        const counting::SwitchValues values = source.switchValues(variant.trimmed());
        for (int s = 0; s < counting::kSwitchCount; ++s)
            lines.append(counting::describeSwitch(values, s));
    } catch (const Error &failure) {
        // A string still being typed: the tooltip says what is wrong with it.
        lines.append(failure.message());
    }
    return lines.join(QLatin1Char('\n'));
}

QString changesTooltip(const QList<VariantChange> &changes)
{
    QStringList lines;
    for (const VariantChange &change : changes)
        lines.append(counting::describeChange(change));
    return lines.join(QLatin1Char('\n'));
}

} // namespace velmora::claims
