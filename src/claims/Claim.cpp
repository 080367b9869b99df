/*
 * Puts a claim into words and works out its number. The describe() methods give fixed English,
 * claimText() the translated sentence. For the number, scopeVerses() resolves the scope to
 * ascending, distinct verse indexes, and QuantityEvaluator adds up verseValue() over them;
 * evaluateClaim() joins the two. The table of opening letters serves scopes given by initials,
 * through surasWithInitials(). A scope that cannot be resolved ends in an Error, so the evaluator
 * takes its indexes as valid.
 */
#include "Claim.h"

#include "platform/services/Error.h"
#include "platform/table/ArabicFolding.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace velmora::claims {

namespace {

// Built on the first call and shared afterwards. Suras without opening letters have no entry,
// which suraInitials() turns into an empty string. The space in the entry for 42 matters:
// surasWithInitials() splits on it.
const QHash<int, QString> &initialsTable()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        const auto set = [&t](std::initializer_list<int> suras, const char *initials) {
            for (int sura : suras)
                t.insert(sura, QString::fromUtf8(initials));
        };
        set({2, 3, 29, 30, 31, 32}, "الم");
        set({7}, "المص");
        set({10, 11, 12, 14, 15}, "الر");
        set({13}, "المر");
        set({19}, "كهيعص");
        set({20}, "طه");
        set({26, 28}, "طسم");
        set({27}, "طس");
        set({36}, "يس");
        set({38}, "ص");
        set({40, 41, 43, 44, 45, 46}, "حم");
        set({42}, "حم عسق");
        set({50}, "ق");
        set({68}, "ن");
        return t;
    }();
    return table;
}

} // namespace

QString ClaimQuantity::describe() const
{
    // A non-empty word wins over letters, the same precedence occurrences() uses, so the sums of
    // verse and sura numbers are described by what is really searched.
    const QString what = !word.isEmpty()
        ? QStringLiteral("the word %1%2").arg(word, foldWord ? QStringLiteral(" (folded)") : QString())
        : QStringLiteral("the letters %1").arg(letters.join(QLatin1Char(' ')));
    switch (kind) {
    case QuantityKind::Letters: return QStringLiteral("count of the letters %1").arg(letters.join(QLatin1Char(' ')));
    case QuantityKind::Word:
        return QStringLiteral("count of the word %1%2").arg(word, foldWord ? QStringLiteral(" (folded)") : QString());
    case QuantityKind::TotalLetters: return QStringLiteral("number of letters");
    case QuantityKind::TotalWords: return QStringLiteral("number of words");
    case QuantityKind::TotalVerses: return QStringLiteral("number of verses");
    case QuantityKind::SumVerseNumbers: return QStringLiteral("sum of the verse numbers where %1 occurs").arg(what);
    case QuantityKind::SumSuraNumbers: return QStringLiteral("sum of the sura numbers where %1 occurs").arg(what);
    case QuantityKind::Abjad:
        return letters.isEmpty() ? QStringLiteral("abjad sum of every letter")
                                 : QStringLiteral("abjad sum of the letters %1").arg(letters.join(QLatin1Char(' ')));
    }
    return {};
}

QString ClaimScope::describe() const
{
    switch (kind) {
    case ScopeKind::Whole: return QStringLiteral("the whole text");
    case ScopeKind::Suras: {
        QStringList numbers;
        for (int sura : suras)
            numbers.append(QString::number(sura));
        return QStringLiteral("suras %1").arg(numbers.join(QLatin1Char(',')));
    }
    case ScopeKind::Initials: return QStringLiteral("the suras opening with %1").arg(initials.join(QLatin1Char(',')));
    case ScopeKind::Verses:
        return QStringLiteral("verses %1:%2-%3:%4").arg(from.sura).arg(from.aya).arg(to.sura).arg(to.aya);
    }
    return {};
}

QString Claim::describe() const
{
    // One arg() call with three texts fills the markers in a single pass; chained calls would
    // rescan inserted text, and a word holding something like %2 would be taken for a marker.
    return QStringLiteral("%1 in %2 is %3").arg(quantity.describe(), scope.describe(), property.describe());
}

QString claimText(const Claim &claim)
{
    const ClaimQuantity &q = claim.quantity;
    const QString letters = q.letters.join(QLatin1Char(' '));
    const QString what = !q.word.isEmpty()
        ? (q.foldWord ? QCoreApplication::translate("Claims", "الكلمة %1 (مع توحيد الرسم)")
                      : QCoreApplication::translate("Claims", "الكلمة %1"))
              .arg(q.word)
        : QCoreApplication::translate("Claims", "الحروف %1").arg(letters);
    QString quantity;
    switch (q.kind) {
    case QuantityKind::Letters: quantity = QCoreApplication::translate("Claims", "عدد الحروف %1").arg(letters); break;
    case QuantityKind::Word: quantity = QCoreApplication::translate("Claims", "عدد %1").arg(what); break;
    case QuantityKind::TotalLetters: quantity = QCoreApplication::translate("Claims", "عدد الحروف كلها"); break;
    case QuantityKind::TotalWords: quantity = QCoreApplication::translate("Claims", "عدد الكلمات"); break;
    case QuantityKind::TotalVerses: quantity = QCoreApplication::translate("Claims", "عدد الآيات"); break;
    case QuantityKind::SumVerseNumbers:
        quantity = QCoreApplication::translate("Claims", "مجموع أرقام الآيات التي فيها %1").arg(what);
        break;
    case QuantityKind::SumSuraNumbers:
        quantity = QCoreApplication::translate("Claims", "مجموع أرقام السور التي فيها %1").arg(what);
        break;
    case QuantityKind::Abjad:
        quantity = q.letters.isEmpty() ? QCoreApplication::translate("Claims", "مجموع الجمل لكل الحروف")
                                       : QCoreApplication::translate("Claims", "مجموع الجمل للحروف %1").arg(letters);
        break;
    }
    const ClaimScope &s = claim.scope;
    QString scope;
    switch (s.kind) {
    case ScopeKind::Whole: scope = QCoreApplication::translate("Claims", "النص كله"); break;
    case ScopeKind::Suras: {
        QStringList numbers;
        for (int sura : s.suras)
            numbers.append(QString::number(sura));
        scope = QCoreApplication::translate("Claims", "السور %1").arg(numbers.join(QLatin1Char(',')));
        break;
    }
    case ScopeKind::Initials:
        scope = QCoreApplication::translate("Claims", "السور المفتتحة بـ%1").arg(s.initials.join(QLatin1Char(',')));
        break;
    case ScopeKind::Verses:
        scope = QCoreApplication::translate("Claims", "الآيات %1:%2-%3:%4")
                    .arg(s.from.sura)
                    .arg(s.from.aya)
                    .arg(s.to.sura)
                    .arg(s.to.aya);
        break;
    }
    QString property;
    switch (claim.property.kind) {
    case PropertyKind::DivisibleBy:
        property = QCoreApplication::translate("Claims", "يقبل القسمة على %1").arg(claim.property.number);
        break;
    case PropertyKind::Equals:
        property = QCoreApplication::translate("Claims", "يساوي %1").arg(claim.property.number);
        break;
    case PropertyKind::Prime: property = QCoreApplication::translate("Claims", "عدد أولي"); break;
    }
    return QCoreApplication::translate("Claims", "%1 في %2 %3").arg(quantity, scope, property);
}

QString suraInitials(int sura)
{
    return initialsTable().value(sura);
}

// Walks the suras in number order, so the result is ascending and holds a sura once even when
// several groups match it. Given حم it returns 40 to 46, with 42 coming in through the first of
// its two words.
std::vector<int> surasWithInitials(const QStringList &groups)
{
    std::vector<int> suras;
    for (int sura = 1; sura <= 114; ++sura) {
        const QString initials = suraInitials(sura);
        if (initials.isEmpty())
            continue;
        const QStringList parts = initials.split(QLatin1Char(' '));
        const bool match = std::any_of(groups.begin(), groups.end(), [&](const QString &group) {
            // One letter is looked for anywhere in the opening letters, so ق finds 42 and 50.
            // Longer groups must equal the whole string or a whole word of it: طس finds 27 but not
            // 26 or 28, whose letters are طسم.
            if (group.size() == 1)
                return initials.contains(group);
            return initials == group || parts.contains(group);
        });
        if (match)
            suras.push_back(sura);
    }
    return suras;
}

std::vector<std::size_t> scopeVerses(const CountedText &text, const ClaimScope &scope)
{
    std::vector<std::size_t> verses;
    const auto addSuras = [&](const std::vector<int> &suras) {
        for (int sura : suras) {
            if (sura < 1 || sura > 114)
                throw Error(QCoreApplication::translate("Claims", "رقم السورة %1 خارج المدى 1–114").arg(sura));
            // The end of a sura is the start of the next one, so for sura 114 this relies on
            // suraBegin(115) marking the end of the text.
            for (std::size_t v = text.suraBegin(sura); v < text.suraBegin(sura + 1); ++v)
                verses.push_back(v);
        }
    };
    switch (scope.kind) {
    case ScopeKind::Whole:
        verses.resize(text.verseCount());
        for (std::size_t v = 0; v < verses.size(); ++v)
            verses[v] = v;
        break;
    case ScopeKind::Suras: addSuras(scope.suras); break;
    case ScopeKind::Initials: {
        const std::vector<int> suras = surasWithInitials(scope.initials);
        // A group that matches no sura is passed over as long as another one matches; the error is
        // for a scope that would otherwise be empty.
        if (suras.empty())
            throw Error(QCoreApplication::translate("Claims", "لا تفتتح أي سورة بالحروف %1")
                            .arg(scope.initials.join(QLatin1Char(','))));
        addSuras(suras);
        break;
    }
    case ScopeKind::Verses: {
        const int first = text.verseIndex(scope.from.sura, scope.from.aya);
        const int last = text.verseIndex(scope.to.sura, scope.to.aya);
        // A negative index stands for a verse the text does not have. Both ends are tested before
        // they are compared, so a missing verse is not reported as a reversed range.
        if (first < 0)
            throw Error(QCoreApplication::translate("Claims", "لا توجد الآية %1:%2 في النص")
                            .arg(scope.from.sura)
                            .arg(scope.from.aya));
        if (last < 0)
            throw Error(QCoreApplication::translate("Claims", "لا توجد الآية %1:%2 في النص")
                            .arg(scope.to.sura)
                            .arg(scope.to.aya));
        if (last < first)
            throw Error(QCoreApplication::translate("Claims", "نهاية المدى %1:%2 قبل بدايته")
                            .arg(scope.to.sura)
                            .arg(scope.to.aya));
        for (int v = first; v <= last; ++v)
            verses.push_back(static_cast<std::size_t>(v));
        break;
    }
    }
    // A sura listed twice would add its verses twice. Sorting comes first because unique() drops
    // only adjacent repeats, and evaluate() relies on the ascending order.
    std::sort(verses.begin(), verses.end());
    verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
    return verses;
}

// Keeps references to the text and the quantity, so both must outlive the evaluator. The columns
// and the folded word are worked out once here instead of at each verse.
QuantityEvaluator::QuantityEvaluator(const CountedText &text, const ClaimQuantity &quantity)
    : m_text(text)
    , m_quantity(quantity)
{
    // Absent letters keep their -1 entry. Dropping them would leave an empty list when none of the
    // named letters is in the text, and the abjad case would then sum over the whole alphabet.
    for (const QString &letter : quantity.letters)
        m_columns.push_back(text.column(letter));
    m_word = quantity.foldWord ? foldArabic(quantity.word) : quantity.word;
}

qint64 QuantityEvaluator::occurrences(std::size_t verse) const
{
    if (!m_quantity.word.isEmpty()) {
        qint64 n = 0;
        for (const QString &word : m_text.verses[verse].forms) {
            // Both sides are folded, the wanted word in the constructor and the text's form here;
            // comparing a folded word with a raw one would miss matches.
            if (m_quantity.foldWord ? foldArabic(word) == m_word : word == m_word)
                ++n;
        }
        return n;
    }
    qint64 n = 0;
    for (int column : m_columns) {
        if (column >= 0)
            n += m_text.count(verse, column);
    }
    return n;
}

qint64 QuantityEvaluator::verseValue(std::size_t verse) const
{
    const CountedVerse &v = m_text.verses[verse];
    switch (m_quantity.kind) {
    case QuantityKind::Letters:
    case QuantityKind::Word: return occurrences(verse);
    case QuantityKind::TotalLetters: return m_text.verseLetters(verse);
    case QuantityKind::TotalWords: return m_text.verseWords(verse);
    case QuantityKind::TotalVerses: return v.aya > 0 ? 1 : 0; // a counted basmala is not a numbered verse
    // The verse number goes in once however often the letters or the word occur: three occurrences
    // in verse 7 add 7, not 21.
    case QuantityKind::SumVerseNumbers: return occurrences(verse) > 0 ? v.aya : 0;
    // Just a flag; the sura number itself is added by evaluate() and perSura(), which can tell
    // whether the sura was already counted.
    case QuantityKind::SumSuraNumbers: return occurrences(verse) > 0 ? 1 : 0;
    case QuantityKind::Abjad: {
        qint64 sum = 0;
        // An empty column list means no letters were named, so the sum covers the text's whole set
        // of columns. Counts of 2 and 1 with values 1 and 30 give 2*1 + 1*30 = 32.
        if (m_columns.empty()) {
            for (int c = 0; c < m_text.columnCount(); ++c)
                sum += static_cast<qint64>(m_text.count(verse, c)) * m_text.abjad[static_cast<std::size_t>(c)];
        } else {
            for (int c : m_columns) {
                if (c >= 0)
                    sum += static_cast<qint64>(m_text.count(verse, c)) * m_text.abjad[static_cast<std::size_t>(c)];
            }
        }
        return sum;
    }
    }
    return 0;
}

qint64 QuantityEvaluator::evaluate(const std::vector<std::size_t> &verses) const
{
    qint64 sum = 0;
    // Sura numbers start at 1, so 0 matches no sura. Remembering the last one counted is enough
    // because ascending verses keep a sura together: hits in suras 2, 2 and 3 add 2 + 3 = 5.
    int lastSura = 0;
    for (std::size_t verse : verses) {
        const qint64 value = verseValue(verse);
        if (m_quantity.kind == QuantityKind::SumSuraNumbers) {
            const int sura = m_text.verses[verse].sura;
            if (value > 0 && sura != lastSura) {
                sum += sura;
                lastSura = sura;
            }
        } else {
            sum += value;
        }
    }
    return sum;
}

std::vector<qint64> QuantityEvaluator::perSura() const
{
    // 115 entries let a sura number index the list directly; a sura without a match stays at 0.
    std::vector<qint64> values(115, 0);
    for (int sura = 1; sura <= 114; ++sura) {
        for (std::size_t v = m_text.suraBegin(sura); v < m_text.suraBegin(sura + 1); ++v) {
            const qint64 value = verseValue(v);
            if (m_quantity.kind == QuantityKind::SumSuraNumbers) {
                if (value > 0) {
                    values[static_cast<std::size_t>(sura)] = sura;
                    // The first hit settles the sura, so its remaining verses need no look.
                    break;
                }
            } else {
                values[static_cast<std::size_t>(sura)] += value;
            }
        }
    }
    return values;
}

qint64 evaluateClaim(const CountedText &text, const ClaimQuantity &quantity, const ClaimScope &scope)
{
    // The evaluator's references point to this function's own parameters, which outlast it. An
    // Error from scopeVerses() passes through to the caller.
    return QuantityEvaluator(text, quantity).evaluate(scopeVerses(text, scope));
}

} // namespace velmora::claims
