/*
 * Converts between variant strings and full sets of switch values. parseVariantSpec() checks the
 * syntax and names without knowing any profile; resolveVariant() then lays the given values over
 * that profile's defaults. The result carries both sets, and toString() compares them to write the
 * string back in a normal form.
 */
#include "Variant.h"

#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora::counting {

namespace {

// lupdate files the texts of a free tr() under the enclosing namespace, so
// they are looked up there.
QString tr(const char *text)
{
    // The context string has to stay equal to the enclosing namespace, or the translations are no
    // longer found.
    return QCoreApplication::translate("velmora::counting", text);
}

QString allSwitchNames()
{
    QStringList names;
    for (int i = 0; i < kSwitchCount; ++i)
        names.append(switchName(i));
    return names.join(QLatin1String(", "));
}

} // namespace

VariantSpec parseVariantSpec(const QString &text)
{
    // split() returns at least one part even for empty text, so first() is valid and the empty
    // name is caught below.
    const QStringList parts = text.trimmed().split(QLatin1Char('+'));
    VariantSpec written;
    written.profile = parts.first().trimmed();
    // An '=' here means the profile was left out, as in "basmala=count".
    if (written.profile.isEmpty() || written.profile.contains(QLatin1Char('=')))
        throw Error(tr("الصيغة «%1» لا تبدأ باسم ملف شخصي").arg(text));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString pair = parts[i].trimmed();
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        // Also rejects the empty pair left by a trailing '+', as in "tanzil+". Spaces around the
        // pair were trimmed, but those beside '=' stay in the name or value and make its lookup
        // fail.
        if (eq <= 0)
            throw Error(tr("في الصيغة «%1»: «%2» ليست على شكل مفتاح=قيمة").arg(text, pair));
        const QString name = pair.left(eq);
        const QString value = pair.mid(eq + 1);
        const int index = switchIndex(name);
        if (index < 0)
            throw Error(tr("في الصيغة «%1»: لا مفتاح اسمه «%2»؛ المفاتيح: %3").arg(text, name, allSwitchNames()));
        const int v = switchValueIndex(index, value);
        if (v < 0)
            throw Error(tr("في الصيغة «%1»: المفتاح %2 يأخذ %3، لا «%4»")
                            .arg(text, name, switchValueNames(index).join(QLatin1Char('|')), value));
        // Relies on the constructor's -1: a value index of 0 already counts as given, so even
        // repeating the same value throws.
        if (written.set[std::size_t(index)] >= 0)
            throw Error(tr("في الصيغة «%1»: المفتاح %2 مذكور مرتين").arg(text, name));
        written.set[std::size_t(index)] = v;
    }
    return written;
}

QString Variant::toString() const
{
    QString text = profile;
    // Switches equal to their default are left out, so "tanzil+hamza=fold" comes back as "tanzil"
    // when fold is that profile's default.
    for (Switch s : changed())
        text += QLatin1Char('+') + values.describe(s);
    return text;
}

std::vector<Switch> Variant::changed() const
{
    std::vector<Switch> list;
    for (int i = 0; i < kSwitchCount; ++i) {
        if (values.value(i) != defaults.value(i))
            list.push_back(static_cast<Switch>(i));
    }
    return list;
}

Variant resolveVariant(const VariantSpec &written, const SwitchValues &defaults)
{
    // Both sets start as the defaults, so a switch left at -1 stays equal in the two and changed()
    // does not list it.
    Variant variant{written.profile, defaults, defaults};
    for (int i = 0; i < kSwitchCount; ++i) {
        if (written.set[std::size_t(i)] >= 0)
            variant.values.setValue(i, written.set[std::size_t(i)]);
    }
    return variant;
}

} // namespace velmora::counting
