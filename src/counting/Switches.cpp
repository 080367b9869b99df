/*
 * Holds the table of counting switches and answers lookups over it by index, name or value. A
 * search by name gives -1 when it fails, and the lookups that take an index accept that -1 and
 * return an empty or default result, so calls can be chained without a check between them.
 * SwitchValues stores the choices as enums, while value() and setValue() convert them to and from
 * table indexes, which works only while enum order and table order agree. Packing takes its
 * radices from the same table, so reordering switches or their values changes the packed numbers.
 */
#include "Switches.h"

#include <QCoreApplication>

namespace velmora::counting {

namespace {

// Sizes the value array of every entry. A switch with a fourth value needs this raised; entries
// with fewer values end in empty places.
inline constexpr std::size_t kMostValues = 3;

struct ValueInfo
{
    const char *name = nullptr;        // nullptr for an unused place
    const char *description = nullptr; // Arabic, translated in the context "Switches"
};

struct SwitchInfo
{
    const char *name;
    std::array<ValueInfo, kMostValues> values;
    int defaultValue;

    // Counts names up to the first empty place: marbuta gives 3, while hamza, whose third place is
    // {}, gives 2. The bound is tested before the name, so a full entry is not read past its end.
    constexpr int valueCount() const
    {
        int n = 0;
        while (n < int(kMostValues) && values[std::size_t(n)].name)
            ++n;
        return n;
    }
};

// The one description of the counting switches: the variant parser and
// printer, the rules file, the cache of counts, --help and the tooltips
// read it. The order of the values is the order of their enums.
constexpr std::array<SwitchInfo, kSwitchCount> kSwitches = {{
    {"hamza",
     {{{"fold", QT_TRANSLATE_NOOP("Switches", "تعدّ أ إ آ ؤ ئ حروفها التي كتبت عليها: ا ا ا و ي")},
       {"keep", QT_TRANSLATE_NOOP("Switches", "تعدّ أ إ آ ؤ ئ حروفا مستقلة")},
       {}}},
     0},
    {"hamza-alone",
     {{{"drop", QT_TRANSLATE_NOOP("Switches", "لا تعدّ الهمزة المفردة ء")},
       {"keep", QT_TRANSLATE_NOOP("Switches", "تعدّ الهمزة المفردة ء حرفا مستقلا")},
       {}}},
     0},
    {"maksura",
     {{{"ya", QT_TRANSLATE_NOOP("Switches", "تعدّ الألف المقصورة ى ياء")},
       {"keep", QT_TRANSLATE_NOOP("Switches", "تعدّ الألف المقصورة ى حرفا مستقلا")},
       {}}},
     0},
    {"marbuta",
     {{{"ha", QT_TRANSLATE_NOOP("Switches", "تعدّ التاء المربوطة ة هاء")},
       {"ta", QT_TRANSLATE_NOOP("Switches", "تعدّ التاء المربوطة ة تاء")},
       {"keep", QT_TRANSLATE_NOOP("Switches", "تعدّ التاء المربوطة ة حرفا مستقلا")}}},
     0},
    {"wasla",
     {{{"alef", QT_TRANSLATE_NOOP("Switches", "تعدّ ألف الوصل ٱ ألفا")},
       {"keep", QT_TRANSLATE_NOOP("Switches", "تعدّ ألف الوصل ٱ حرفا مستقلا")},
       {}}},
     0},
    {"words",
     {{{"any-space", QT_TRANSLATE_NOOP("Switches", "كل فراغ يفصل الكلمات، والفراغ غير القاطع منها")},
       {"ascii-space", QT_TRANSLATE_NOOP("Switches", "الفراغ العادي وحده يفصل الكلمات، وسائر الفراغات تصل ما حولها")},
       {}}},
     0},
    {"basmala",
     {{{"skip", QT_TRANSLATE_NOOP("Switches", "لا تعدّ البسملة غير المرقمة في أول السور 2–114 عدا 9")},
       {"count", QT_TRANSLATE_NOOP("Switches", "تعدّ البسملة غير المرقمة في أول السور 2–114 عدا 9، آية 0")},
       {}}},
     0},
    {"initials",
     {{{"written", QT_TRANSLATE_NOOP("Switches", "تعدّ الحروف المقطعة كما كتبت")},
       {"spelled", QT_TRANSLATE_NOOP("Switches", "تعدّ الحروف المقطعة بأسمائها كما تقرأ (الم: الف لام ميم)")},
       {}}},
     0},
    {"small-alef",
     {{{"drop", QT_TRANSLATE_NOOP("Switches", "الألف الخنجرية ٰ علامة لا تعدّ")},
       {"alef", QT_TRANSLATE_NOOP("Switches", "تعدّ الألف الخنجرية ٰ ألفا")},
       {}}},
     0},
}};

// Each switch has at least two values, its default among them, and every
// combination of values has its own packed number that an int holds.
constexpr bool tableIsSound()
{
    // Wider than int so that the product can exceed the limit and still be compared. The test
    // follows each multiplication, and a factor is at most kMostValues, so the product itself
    // cannot overflow.
    long long combinations = 1;
    for (const SwitchInfo &info : kSwitches) {
        const int n = info.valueCount();
        if (n < 2 || info.defaultValue < 0 || info.defaultValue >= n)
            return false;
        for (int v = n; v < int(kMostValues); ++v) {
            if (info.values[std::size_t(v)].name)
                return false; // a value after a gap would not be counted
        }
        combinations *= n;
        if (combinations > 0x7fffffffLL)
            return false;
    }
    return true;
}
static_assert(tableIsSound(),
              "every switch needs two or more values and a default among them, and the "
              "combinations of values must fit the packed number of the cache");
// The enums hold as many values as the table names.
static_assert(kSwitches[std::size_t(Switch::Marbuta)].valueCount() == int(Marbuta::Keep) + 1);
// These checks compare the last enumerator plus one with the table's count, so an enumerator
// appended to an enum has to take the place of the one named here.
static_assert(kSwitches[std::size_t(Switch::Hamza)].valueCount() == int(Hamza::Keep) + 1);
static_assert(kSwitches[std::size_t(Switch::HamzaAlone)].valueCount() == int(HamzaAlone::Keep) + 1);
static_assert(kSwitches[std::size_t(Switch::Maksura)].valueCount() == int(Maksura::Keep) + 1);
static_assert(kSwitches[std::size_t(Switch::Wasla)].valueCount() == int(Wasla::Keep) + 1);
static_assert(kSwitches[std::size_t(Switch::Words)].valueCount() == int(WordRule::AsciiSpace) + 1);
static_assert(kSwitches[std::size_t(Switch::Basmala)].valueCount() == int(Basmala::Count) + 1);
static_assert(kSwitches[std::size_t(Switch::Initials)].valueCount() == int(Initials::Spelled) + 1);
static_assert(kSwitches[std::size_t(Switch::SmallAlef)].valueCount() == int(SmallAlef::Alef) + 1);

// Has to be asked before an index from a caller is cast to std::size_t, since the cast would turn
// -1 into a huge array position.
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
    const SwitchInfo &info = kSwitches[std::size_t(index)];
    for (int v = 0; v < info.valueCount(); ++v)
        names.append(QString::fromLatin1(info.values[std::size_t(v)].name));
    return names;
}

// Compares whole names, case included: "hamza" gives 0 and "hamza-alone" gives 1, while "Hamza"
// gives -1.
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
    const SwitchInfo &info = kSwitches[std::size_t(index)];
    // Stops at valueCount() because the name of an unused place is nullptr.
    for (int v = 0; v < info.valueCount(); ++v) {
        if (value == QLatin1StringView(info.values[std::size_t(v)].name))
            return v;
    }
    return -1;
}

int switchDefault(int index)
{
    // An index outside the table gives 0, which is also a real value index, so a caller that must
    // tell the two apart has to check the index itself.
    return validIndex(index) ? kSwitches[std::size_t(index)].defaultValue : 0;
}

QString switchValueDescription(int index, int value)
{
    if (!validIndex(index) || value < 0 || value >= kSwitches[std::size_t(index)].valueCount())
        return {};
    // The Arabic text is itself the lookup key, and the context has to match the one in
    // QT_TRANSLATE_NOOP. Without an installed translation, translate() returns the Arabic text; a
    // reworded entry needs its translations updated too.
    return QCoreApplication::translate("Switches",
                                       kSwitches[std::size_t(index)].values[std::size_t(value)].description);
}

QString switchValueDescription(QStringView pair)
{
    const qsizetype eq = pair.indexOf(QLatin1Char('='));
    // Covers both a missing '=' (-1) and an empty name before it (0).
    if (eq <= 0)
        return {};
    const int index = switchIndex(pair.left(eq));
    // For "hamza=keep", eq is 5, the switch index 0 and the value index 1. An unknown switch or
    // value arrives here as -1, and the overload answers that with an empty string.
    return switchValueDescription(index, switchValueIndex(index, pair.mid(eq + 1)));
}

QString switchesHelpText()
{
    // --help is English: the descriptions in their English translation when
    // it is installed, else as written.
    QString text;
    for (int i = 0; i < kSwitchCount; ++i) {
        const SwitchInfo &info = kSwitches[std::size_t(i)];
        // The first switch gives "  hamza=fold|keep (default fold)". The arguments go in through
        // one arg() call, so a percent sign inside one of them is not taken for a place marker.
        text += QStringLiteral("  %1=%2 (default %3)\n")
                    .arg(switchName(i), switchValueNames(i).join(QLatin1Char('|')),
                         QString::fromLatin1(info.values[std::size_t(info.defaultValue)].name));
        for (int v = 0; v < info.valueCount(); ++v)
            text += QStringLiteral("      %1: %2\n")
                        .arg(QString::fromLatin1(info.values[std::size_t(v)].name), switchValueDescription(i, v));
    }
    return text;
}

int packSwitchValues(const SwitchValues &values)
{
    int packed = 0;
    // Runs from the last switch to the first, which makes the first switch the lowest digit. The
    // weights come out as hamza 1, hamza-alone 2, maksura 4, marbuta 8, wasla 24, words 48,
    // basmala 96, initials 192 and small-alef 384. With marbuta=ta and basmala=count and the rest
    // at 0, the result is 8 + 96 = 104.
    for (int i = kSwitchCount - 1; i >= 0; --i)
        packed = packed * kSwitches[std::size_t(i)].valueCount() + values.value(i);
    return packed;
}

int switchCombinations()
{
    int n = 1;
    // Eight switches of two values and one of three give 768, so packed numbers run from 0 to 767.
    // The int cannot overflow, as tableIsSound() has bounded this product at compile time.
    for (const SwitchInfo &info : kSwitches)
        n *= info.valueCount();
    return n;
}

int SwitchValues::value(Switch s) const
{
    // Without a default label, a compiler can warn when a new Switch enumerator has no case here.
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
    // Reached when the int overload casts an index that names no switch.
    return 0;
}

void SwitchValues::setValue(Switch s, int v)
{
    // The range check comes before the narrowing to quint8, which would otherwise wrap 256 to 0. A
    // switch outside the table has no value names, so whatever is set for it is ignored too.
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
    // QStringList::value() returns an empty string for an index outside the list, where operator[]
    // would require a valid one.
    return switchName(s) + QLatin1Char('=') + switchValueNames(s).value(value(s));
}

QString wordRuleName(WordRule rule)
{
    return switchValueNames(Switch::Words).value(int(rule));
}

bool parseWordRule(const QString &name, WordRule *rule)
{
    const int v = switchValueIndex(int(Switch::Words), name);
    // On an unknown name *rule keeps what the caller put there, so a default can be set
    // beforehand.
    if (v < 0)
        return false;
    *rule = WordRule(v);
    return true;
}

} // namespace velmora::counting
