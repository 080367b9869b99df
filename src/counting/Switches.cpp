/*
 * Keeps the names of the switches and their values in one table, and converts between names,
 * indexes and the fields of SwitchValues. The name functions read the table alone, value() and
 * setValue() carry an index to and from an enum field by a plain cast, and describe() joins the
 * two. This holds only while the table rows follow the order of Switch and the values in each row
 * follow the order of that switch's enum. A failed lookup gives -1 or an empty result and does not
 * throw.
 */
#include "Switches.h"

namespace velmora::counting {

namespace {

struct SwitchInfo
{
    const char *name;
    std::array<const char *, 3> values; // unused ends are nullptr
};

// One table for the names: the variant parser and printer, the rules file
// and every listing read it.
constexpr std::array<SwitchInfo, kSwitchCount> kSwitches = {{
    {"hamza", {"fold", "keep", nullptr}},
    {"hamza-alone", {"drop", "keep", nullptr}},
    {"maksura", {"ya", "keep", nullptr}},
    {"marbuta", {"ha", "ta", "keep"}},
    {"wasla", {"alef", "keep", nullptr}},
    {"words", {"any-space", "ascii-space", nullptr}},
    {"basmala", {"skip", "count", nullptr}},
    {"initials", {"written", "spelled", nullptr}},
    {"small-alef", {"drop", "alef", nullptr}},
}};

bool validIndex(int index)
{
    return index >= 0 && index < kSwitchCount;
}

} // namespace

QString switchName(int index)
{
    return validIndex(index) ? QString::fromLatin1(kSwitches[std::size_t(index)].name) : QString();
}

QStringList switchValueNames(int index)
{
    QStringList names;
    if (!validIndex(index))
        return names;
    for (const char *value : kSwitches[std::size_t(index)].values) {
        // Skipping the unused ends makes the list's size the number of real values, which
        // setValue() takes as its upper bound.
        if (value)
            names.append(QString::fromLatin1(value));
    }
    return names;
}

int switchIndex(QStringView name)
{
    for (int i = 0; i < kSwitchCount; ++i) {
        if (name == QLatin1StringView(kSwitches[std::size_t(i)].name))
            return i;
    }
    return -1;
}

int switchValueIndex(int index, QStringView value)
{
    if (!validIndex(index))
        return -1;
    const auto &values = kSwitches[std::size_t(index)].values;
    for (std::size_t v = 0; v < values.size(); ++v) {
        // Without the null test, an empty `value` would equal the empty view made from a nullptr
        // end, and "hamza=" would give index 2.
        if (values[v] && value == QLatin1StringView(values[v]))
            return int(v);
    }
    return -1;
}

int SwitchValues::value(Switch s) const
{
    switch (s) {
    case Switch::Hamza: return int(hamza);
    case Switch::HamzaAlone: return int(hamzaAlone);
    case Switch::Maksura: return int(maksura);
    case Switch::Marbuta: return int(marbuta);
    case Switch::Wasla: return int(wasla);
    case Switch::Words: return int(words);
    case Switch::Basmala: return int(basmala);
    case Switch::Initials: return int(initials);
    case Switch::SmallAlef: return int(smallAlef);
    }
    // Reached only for a Switch cast from an index outside the enum.
    return 0;
}

void SwitchValues::setValue(Switch s, int v)
{
    // The bound belongs to the switch: 2 is "keep" for marbuta but is ignored for hamza, which has
    // two values. Testing before the narrowing to quint8 also matters, as 256 would become 0.
    if (v < 0 || v >= switchValueNames(s).size())
        return;
    const auto q = quint8(v);
    switch (s) {
    case Switch::Hamza: hamza = Hamza(q); break;
    case Switch::HamzaAlone: hamzaAlone = HamzaAlone(q); break;
    case Switch::Maksura: maksura = Maksura(q); break;
    case Switch::Marbuta: marbuta = Marbuta(q); break;
    case Switch::Wasla: wasla = Wasla(q); break;
    case Switch::Words: words = WordRule(q); break;
    case Switch::Basmala: basmala = Basmala(q); break;
    case Switch::Initials: initials = Initials(q); break;
    case Switch::SmallAlef: smallAlef = SmallAlef(q); break;
    }
}

QString SwitchValues::describe(Switch s) const
{
    return switchName(s) + QLatin1Char('=') + switchValueNames(s).value(value(s));
}

QString wordRuleName(WordRule rule)
{
    return switchValueNames(Switch::Words).value(int(rule));
}

bool parseWordRule(const QString &name, WordRule *rule)
{
    const int v = switchValueIndex(int(Switch::Words), name);
    if (v < 0)
        return false;
    *rule = WordRule(v);
    return true;
}

} // namespace velmora::counting
