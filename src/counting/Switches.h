#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace velmora::counting {

// The counting rules a reader may change, each a named switch. Their order
// is the order of a variant string and of every table that lists them.
enum class Switch : int {
    Hamza,      // hamza=fold|keep: أ إ آ ؤ ئ as ا ا ا و ي, or letters of their own
    HamzaAlone, // hamza-alone=drop|keep: ء dropped, or a letter of its own
    Maksura,    // maksura=ya|keep: ى as ي, or itself
    Marbuta,    // marbuta=ha|ta|keep: ة as ه, as ت, or itself
    Wasla,      // wasla=alef|keep: ٱ as ا, or itself
    Words,      // words=any-space|ascii-space: what separates words
    Basmala,    // basmala=skip|count: the unnumbered basmala heading suras 2-114 but 9
    Initials,   // initials=written|spelled: the opening letters as written, or spelled
    SmallAlef,  // small-alef=drop|alef: the superscript alef U+0670 a mark, or an alef
};
inline constexpr int kSwitchCount = 9;

enum class Hamza : quint8 { Fold, Keep };
enum class HamzaAlone : quint8 { Drop, Keep };
enum class Maksura : quint8 { Ya, Keep };
enum class Marbuta : quint8 { Ha, Ta, Keep };
enum class Wasla : quint8 { Alef, Keep };
enum class WordRule : quint8 {
    AnySpace,   // every white space, the no-break space U+00A0 included
    AsciiSpace, // the space U+0020 only; other white space joins the letters on either side
};
enum class Basmala : quint8 { Skip, Count };
enum class Initials : quint8 { Written, Spelled };
enum class SmallAlef : quint8 { Drop, Alef };

// The name of switch `index` (0 .. kSwitchCount-1) and its values, in the
// order of their enums.
QString switchName(int index);
QStringList switchValueNames(int index);
inline QString switchName(Switch s)
{
    return switchName(static_cast<int>(s));
}
inline QStringList switchValueNames(Switch s)
{
    return switchValueNames(static_cast<int>(s));
}

struct SwitchValues;

// The index of the switch called `name`, or -1; the index of `value` among
// the values of switch `index`, or -1.
int switchIndex(QStringView name);
int switchValueIndex(int index, QStringView value);

// The default value of switch `index` (the bundled profiles' rule) as an
// index into its values.
int switchDefault(int index);

// What value `value` of switch `index` does, one sentence in the interface
// language (empty for a value out of range); and the same for a pair
// written "hamza=keep" (empty for a pair that names no value).
QString switchValueDescription(int index, int value);
QString switchValueDescription(QStringView pair);

// The switches as --help lists them (English): one line a switch with its
// values and default, then one line a value with what it does.
QString switchesHelpText();

// A number for every combination of switch values, told apart: the values
// read as digits of a mixed radix, each switch's radix its number of
// values. The counts of a profile are kept by it.
int packSwitchValues(const SwitchValues &values);
// How many numbers packSwitchValues can give: the product of the radices.
int switchCombinations();

// A value for every switch. Default-constructed, each switch has its first
// value, which is the bundled profiles' rule (their word rule aside, which
// a profile states).
struct SwitchValues
{
    Hamza hamza = Hamza::Fold;
    HamzaAlone hamzaAlone = HamzaAlone::Drop;
    Maksura maksura = Maksura::Ya;
    Marbuta marbuta = Marbuta::Ha;
    Wasla wasla = Wasla::Alef;
    WordRule words = WordRule::AnySpace;
    Basmala basmala = Basmala::Skip;
    Initials initials = Initials::Written;
    SmallAlef smallAlef = SmallAlef::Drop;

    // The value of a switch as the index of its name in switchValueNames().
    int value(Switch s) const;
    int value(int index) const { return value(static_cast<Switch>(index)); }
    // Sets a switch by that index; a value out of range is ignored.
    void setValue(Switch s, int value);
    void setValue(int index, int v) { setValue(static_cast<Switch>(index), v); }

    // "hamza=fold" for switch `s`.
    QString describe(Switch s) const;

    bool operator==(const SwitchValues &) const = default;
};

// A word rule by name ("any-space", "ascii-space"), and back.
QString wordRuleName(WordRule rule);
bool parseWordRule(const QString &name, WordRule *rule);

} // namespace velmora::counting
