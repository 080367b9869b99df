/*
 * Puts a claim about counts into words, turns its scope into verses and computes the number it
 * speaks of. The path of a claim is from scopeVerses, which gives sorted indexes into the text's
 * verses, to a QuantityEvaluator, which resolves the letters, word forms or stem once when built
 * and then gives a value verse by verse. evaluateClaim joins the two. The evaluator's sums by sura
 * depend on the order scopeVerses produces, and its word matching depends on countedForm having
 * respelled typed words as the text's variant counts them. What is absent from the text is mostly
 * reported by throwing Error with a translated message.
 */
#include "Claim.h"

#include "counting/LetterRules.h"
#include "counting/VerseCounts.h"
#include "platform/services/Error.h"
#include "platform/table/ArabicFolding.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <iterator>

namespace velmora::claims {

namespace {

// Maps a sura number to its opening letters, for the 29 suras that have them. Sura 42 alone holds
// two groups parted by a space, which surasWithInitials splits, so a space must not be used in an
// entry for anything else.
const QHash<int, QString> &initialsTable()
{
    // Built on the first call by the lambda run in place, then shared by reference; being a local
    // static, its initialisation happens once even when threads race to it.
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

QString readingWords(const Reading &reading)
{
    // Both values go into one arg call so that they are substituted in a single pass: typed text
    // that itself contains "%2" is left alone instead of being taken for a placeholder.
    return QStringLiteral("%1 read as %2").arg(reading.typed, reading.read);
}

QString readingText(const Reading &reading)
{
    return QCoreApplication::translate("Claims", "%1 قُرئ %2").arg(reading.typed, reading.read);
}

// The spellings to look for, in the order given, as the evaluator's constructor needs them. Lemma
// and root claims have none: their words come from matching the morphology, not from comparing
// spellings. An empty word gives an empty list under every kind of match.
QStringList ClaimQuantity::namedForms() const
{
    switch (match) {
    case WordMatch::Forms: {
        QStringList forms;
        // The Arabic comma U+060C is turned into a Latin one so that one split serves both, on a
        // copy because replace changes the string in place. Blank parts and repeats are dropped:
        // "a، b,,a" gives a and b.
        for (const QString &part : QString(word).replace(QChar(0x060C), QLatin1Char(',')).split(QLatin1Char(','))) {
            const QString form = part.trimmed();
            if (!form.isEmpty() && !forms.contains(form))
                forms.append(form);
        }
        return forms;
    }
    case WordMatch::Family: return word.isEmpty() ? QStringList() : wordFamilyForms(word);
    case WordMatch::Phrase: return word.isEmpty() ? QStringList() : QStringList{word};
    case WordMatch::Lemma:
    case WordMatch::Root: return {};
    }
    return {};
}

namespace {

// ", singular, without affixes": the narrowing of a lemma or root claim.
QString stemNarrowing(const ClaimQuantity &q)
{
    QStringList parts;
    if (!q.number.isEmpty())
        parts.append(q.number);
    if (q.noAffixes)
        parts.append(QStringLiteral("without affixes"));
    return parts.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(parts.join(QStringLiteral(", ")));
}

// The interface-language twin of stemNarrowing. The number is compared with the three known values
// because each needs its own translated phrase; a value outside them adds nothing here, while the
// English version prints it as it stands.
QString stemNarrowingText(const ClaimQuantity &q)
{
    QStringList parts;
    if (q.number == QLatin1String("singular"))
        parts.append(QCoreApplication::translate("Claims", "بالمفرد"));
    else if (q.number == QLatin1String("dual"))
        parts.append(QCoreApplication::translate("Claims", "بالمثنى"));
    else if (q.number == QLatin1String("plural"))
        parts.append(QCoreApplication::translate("Claims", "بالجمع"));
    if (q.noAffixes)
        parts.append(QCoreApplication::translate("Claims", "دون سابقة أو لاحقة غير أداة التعريف"));
    return parts.isEmpty() ? QString()
                           : QCoreApplication::translate("Claims", " (%1)").arg(parts.join(QStringLiteral("، ")));
}

} // namespace

// The English wording of the quantity; claimText holds the interface-language counterpart, so a
// new QuantityKind or WordMatch needs a case in both.
QString ClaimQuantity::describe() const
{
    const QString folded = foldWord ? QStringLiteral(" (folded)") : QString();
    QString named;
    switch (match) {
    case WordMatch::Forms:
        // The plural wording depends on the forms left after blanks and repeats are removed, not
        // on whether a comma was typed: "a,a" is one form.
        named = namedForms().size() > 1
            ? QStringLiteral("the words %1%2").arg(namedForms().join(QLatin1Char(',')), folded)
            : QStringLiteral("the word %1%2").arg(word, folded);
        break;
    case WordMatch::Family: named = QStringLiteral("the word family of %1%2").arg(word, folded); break;
    case WordMatch::Phrase: named = QStringLiteral("the phrase \"%1\"%2").arg(word, folded); break;
    case WordMatch::Lemma: named = QStringLiteral("the words of the lemma %1%2").arg(word, stemNarrowing(*this)); break;
    case WordMatch::Root: named = QStringLiteral("the words of the root %1%2").arg(word, stemNarrowing(*this)); break;
    }
    // The two sums of numbers can be over places of a word or of letters. A word wins when both
    // are set, the same precedence QuantityEvaluator::occurrences applies, so the description
    // names what is counted.
    const QString what = !word.isEmpty() ? named : QStringLiteral("the letters %1").arg(letters.join(QLatin1Char(' ')));
    switch (kind) {
    case QuantityKind::Letters: return QStringLiteral("count of the letters %1").arg(letters.join(QLatin1Char(' ')));
    case QuantityKind::Word: return QStringLiteral("count of %1").arg(named);
    case QuantityKind::TotalLetters: return QStringLiteral("number of letters");
    case QuantityKind::TotalWords: return QStringLiteral("number of words");
    case QuantityKind::TotalVerses: return QStringLiteral("number of verses");
    case QuantityKind::TotalSuras: return QStringLiteral("number of suras");
    case QuantityKind::TotalBasmalas: return QStringLiteral("number of unnumbered basmalas");
    case QuantityKind::SumVerseNumbers: return QStringLiteral("sum of the verse numbers where %1 occurs").arg(what);
    case QuantityKind::SumSuraNumbers: return QStringLiteral("sum of the sura numbers where %1 occurs").arg(what);
    case QuantityKind::Abjad:
        // No letters means every letter here, matching the branch of verseValue that sums over all
        // columns.
        return letters.isEmpty() ? QStringLiteral("abjad sum of every letter")
                                 : QStringLiteral("abjad sum of the letters %1").arg(letters.join(QLatin1Char(' ')));
    }
    return {};
}

namespace {

// One verse prints as "2:255"; a range repeats the sura even when both ends share it, as in
// "2:1-2:5", since a range may cross from one sura into the next.
QString rangeText(const VerseRange &range)
{
    if (range.from == range.to)
        return QStringLiteral("%1:%2").arg(range.from.sura).arg(range.from.aya);
    return QStringLiteral("%1:%2-%3:%4").arg(range.from.sura).arg(range.from.aya).arg(range.to.sura).arg(range.to.aya);
}

QString rangesText(const std::vector<VerseRange> &ranges)
{
    QStringList parts;
    for (const VerseRange &range : ranges)
        parts.append(rangeText(range));
    return parts.join(QLatin1Char(','));
}

QString surasText(const std::vector<int> &suras)
{
    QStringList numbers;
    for (int sura : suras)
        numbers.append(QString::number(sura));
    return numbers.join(QLatin1Char(','));
}

} // namespace

// Exceptions are appended whatever the kind of scope, in keeping with scopeVerses, which removes
// them after any kind has been resolved: "suras 2,3 except 2:1-2:5".
QString ClaimScope::describe() const
{
    QString text;
    switch (kind) {
    case ScopeKind::Whole: text = QStringLiteral("the whole text"); break;
    case ScopeKind::Suras: text = QStringLiteral("suras %1").arg(surasText(suras)); break;
    case ScopeKind::Initials:
        text = QStringLiteral("the suras opening with %1").arg(initials.join(QLatin1Char(',')));
        break;
    case ScopeKind::Verses: text = QStringLiteral("verses %1").arg(rangesText(verses)); break;
    }
    if (!except.empty())
        text += QStringLiteral(" except %1").arg(rangesText(except));
    return text;
}

QString Claim::describe() const
{
    return QStringLiteral("%1 in %2 is %3").arg(quantity.describe(), scope.describe(), property.describe());
}

// Builds the claim's sentence in the interface language from three parts, quantity, scope and
// property, each a separate translatable string. The last translation places them by number, so a
// translator can reorder them.
QString claimText(const Claim &claim)
{
    const ClaimQuantity &q = claim.quantity;
    const QString letters = q.letters.join(QLatin1Char(' '));
    QString named;
    switch (q.match) {
    case WordMatch::Forms:
        named = q.namedForms().size() > 1
            ? QCoreApplication::translate("Claims", "الكلمات %1").arg(q.namedForms().join(QStringLiteral("، ")))
            : QCoreApplication::translate("Claims", "الكلمة %1").arg(q.word);
        break;
    case WordMatch::Family: named = QCoreApplication::translate("Claims", "عائلة الكلمة %1").arg(q.word); break;
    case WordMatch::Phrase: named = QCoreApplication::translate("Claims", "العبارة «%1»").arg(q.word); break;
    case WordMatch::Lemma:
        named = QCoreApplication::translate("Claims", "كلمات المدخل المعجمي %1%2").arg(q.word, stemNarrowingText(q));
        break;
    case WordMatch::Root:
        named = QCoreApplication::translate("Claims", "كلمات الجذر %1%2").arg(q.word, stemNarrowingText(q));
        break;
    }
    if (q.foldWord)
        named = QCoreApplication::translate("Claims", "%1 (مع توحيد الرسم)").arg(named);
    const QString what = !q.word.isEmpty() ? named : QCoreApplication::translate("Claims", "الحروف %1").arg(letters);
    QString quantity;
    switch (q.kind) {
    case QuantityKind::Letters: quantity = QCoreApplication::translate("Claims", "عدد الحروف %1").arg(letters); break;
    case QuantityKind::Word: quantity = QCoreApplication::translate("Claims", "عدد %1").arg(named); break;
    case QuantityKind::TotalLetters: quantity = QCoreApplication::translate("Claims", "عدد الحروف كلها"); break;
    case QuantityKind::TotalWords: quantity = QCoreApplication::translate("Claims", "عدد الكلمات"); break;
    case QuantityKind::TotalVerses: quantity = QCoreApplication::translate("Claims", "عدد الآيات"); break;
    case QuantityKind::TotalSuras: quantity = QCoreApplication::translate("Claims", "عدد السور"); break;
    case QuantityKind::TotalBasmalas:
        quantity = QCoreApplication::translate("Claims", "عدد البسملات غير المرقمة");
        break;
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
    case ScopeKind::Suras: scope = QCoreApplication::translate("Claims", "السور %1").arg(surasText(s.suras)); break;
    case ScopeKind::Initials:
        scope = QCoreApplication::translate("Claims", "السور المفتتحة بـ%1").arg(s.initials.join(QLatin1Char(',')));
        break;
    case ScopeKind::Verses: scope = QCoreApplication::translate("Claims", "الآيات %1").arg(rangesText(s.verses)); break;
    }
    if (!s.except.empty())
        scope = QCoreApplication::translate("Claims", "%1 عدا الآيات %2").arg(scope, rangesText(s.except));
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

// Gives an empty string for a sura without opening letters, and equally for a number that is no
// sura, since the lookup falls back to a default value.
QString suraInitials(int sura)
{
    return initialsTable().value(sura);
}

// Tries each sura once from 1 to 114, so the result is ascending and free of repeats even when
// several groups match the same sura. Groups that match nothing are passed over silently;
// scopeVerses throws only if the whole result is empty.
std::vector<int> surasWithInitials(const QStringList &groups)
{
    std::vector<int> suras;
    for (int sura = 1; sura <= 114; ++sura) {
        const QString initials = suraInitials(sura);
        if (initials.isEmpty())
            continue;
        const QStringList parts = initials.split(QLatin1Char(' '));
        // A single letter matches wherever it occurs among the initials, so "ص" finds suras 7, 19
        // and 38. A longer group must be the whole string or one of its space-separated parts:
        // "الم" does not find sura 7 with "المص", while "حم" finds sura 42 as well as 40, 41 and
        // 43 to 46.
        const bool match = std::any_of(groups.begin(), groups.end(), [&](const QString &group) {
            if (group.size() == 1)
                return initials.contains(group);
            return initials == group || parts.contains(group);
        });
        if (match)
            suras.push_back(sura);
    }
    return suras;
}

namespace {

// The index of verse `ref` in `text`, checked against the verses its sura
// has there before it is looked up.
std::size_t verseAt(const CountedText &text, const VerseRef &ref)
{
    if (ref.sura < 1 || ref.sura > 114)
        throw Error(QCoreApplication::translate("Claims", "رقم السورة %1 خارج المدى 1–114").arg(ref.sura));
    // A sura's verses are the half-open run from its own beginning to that of the next. For sura
    // 114 this asks for the beginning of 115, which therefore has to be the end of the text.
    const std::size_t begin = text.suraBegin(ref.sura);
    const std::size_t end = text.suraBegin(ref.sura + 1);
    if (begin == end)
        throw Error(QCoreApplication::translate("Claims", "لا توجد السورة %1 في النص").arg(ref.sura));
    // Reading the verse at end - 1 relies on the run having been found non-empty just above. The
    // first number is read from the text instead of being taken as 1, because a counted basmala
    // stands there as verse 0.
    const int first = text.verses[static_cast<qsizetype>(begin)].aya;
    const int last = text.verses[static_cast<qsizetype>(end - 1)].aya;
    if (ref.aya < first || ref.aya > last)
        throw Error(QCoreApplication::translate("Claims", "لا توجد الآية %1:%2 في النص: عدد آيات السورة %1 فيه %3")
                        .arg(ref.sura)
                        .arg(ref.aya)
                        .arg(last));
    // Being between the first and last numbers does not prove that the verse is there, so a gap
    // inside the sura is still caught by the negative index.
    const int index = text.verseIndex(ref.sura, ref.aya);
    if (index < 0)
        throw Error(QCoreApplication::translate("Claims", "لا توجد الآية %1:%2 في النص").arg(ref.sura).arg(ref.aya));
    return static_cast<std::size_t>(index);
}

// Appends the verses of each range, both ends included. Ranges run over indexes into the text, so
// one may span several suras. Nothing is sorted or merged here: overlapping ranges leave repeats
// for scopeVerses to remove.
void addRanges(const CountedText &text, const std::vector<VerseRange> &ranges, std::vector<std::size_t> &verses)
{
    for (const VerseRange &range : ranges) {
        const std::size_t first = verseAt(text, range.from);
        const std::size_t last = verseAt(text, range.to);
        // Without this check a reversed range would make the loop below run zero times and vanish
        // from the scope unnoticed.
        if (last < first)
            throw Error(QCoreApplication::translate("Claims", "نهاية المدى %1:%2 قبل بدايته")
                            .arg(range.to.sura)
                            .arg(range.to.aya));
        for (std::size_t v = first; v <= last; ++v)
            verses.push_back(v);
    }
}

} // namespace

// Resolves the scope to verse indexes in ascending order, each once. Both properties are relied
// on: evaluate adds up whatever it is given, so a repeat would count twice, and it detects a new
// sura by comparing with the previous one only.
std::vector<std::size_t> scopeVerses(const CountedText &text, const ClaimScope &scope)
{
    std::vector<std::size_t> verses;
    // A sura number outside 1 to 114 throws, but a valid sura with no verses in the text simply
    // adds nothing. This differs from a verse reference, for which verseAt throws in that case.
    const auto addSuras = [&](const std::vector<int> &suras) {
        for (int sura : suras) {
            if (sura < 1 || sura > 114)
                throw Error(QCoreApplication::translate("Claims", "رقم السورة %1 خارج المدى 1–114").arg(sura));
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
        // Letters that open no sura are reported here, as an empty scope would otherwise evaluate
        // to a plausible-looking 0.
        if (suras.empty())
            throw Error(QCoreApplication::translate("Claims", "لا تفتتح أي سورة بالحروف %1")
                            .arg(scope.initials.join(QLatin1Char(','))));
        addSuras(suras);
        break;
    }
    case ScopeKind::Verses:
        if (scope.verses.empty())
            throw Error(QCoreApplication::translate("Claims", "لم تذكر أي آية"));
        addRanges(text, scope.verses, verses);
        break;
    }
    // Scopes may name a sura twice or overlap: 2:1-2:5 with 2:3-2:8 arrives as 13 indexes and
    // leaves as 8. std::unique drops only neighbouring repeats, so the sort has to come first.
    std::sort(verses.begin(), verses.end());
    verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
    if (!scope.except.empty()) {
        std::vector<std::size_t> left;
        addRanges(text, scope.except, left);
        // std::set_difference needs both inputs sorted. Repeats among the exceptions do no harm,
        // since each verse occurs once on the other side. An excepted verse outside the scope
        // removes nothing, yet it must exist in the text because addRanges checks it. The result
        // may be empty.
        std::sort(left.begin(), left.end());
        std::vector<std::size_t> kept;
        std::set_difference(verses.begin(), verses.end(), left.begin(), left.end(), std::back_inserter(kept));
        verses = std::move(kept);
    }
    return verses;
}

// Throws for the first named letter that has no column in the text, with as much of the reason as
// can be found: the switch that folds or drops the letter, its present setting, and a setting that
// would keep it. Returns quietly when every letter has a column or none is named.
void checkLettersCounted(const CountedText &text, const ClaimQuantity &quantity)
{
    for (const QString &letter : quantity.letters) {
        if (text.column(letter) >= 0)
            continue;
        // Without the source there are no rules to search, so only the plain message can be given.
        if (!text.source)
            throw Error(QCoreApplication::translate("Claims", "الحرف «%1» لا يعدّ في %2").arg(letter, text.variant));
        const counting::LetterRules &rules = text.source->rules();
        const counting::SwitchValues &values = text.source->variant().values;
        // Rules are keyed by code point, so only the first one of the letter's string is used; an
        // empty string gives 0 here.
        const char32_t code = letter.toUcs4().value(0);
        // Looks for the rule in force: one about this letter whose value is the one its switch is
        // set to now. The first such rule decides the message, as both branches below throw.
        for (const counting::SwitchRule &rule : rules.switchRules) {
            if (rule.from != code || values.value(rule.switchIndex) != rule.value)
                continue;
            // The value of the switch under which no rule folds or drops it.
            QString keeping;
            const QStringList names = counting::switchValueNames(rule.switchIndex);
            // Goes through the values of the same switch and stops at the first that has no rule
            // for this letter. If values 0 and 1 both have a rule and 2 has none, the message
            // names value 2.
            for (int v = 0; v < names.size() && keeping.isEmpty(); ++v) {
                const bool ruled = std::any_of(rules.switchRules.begin(), rules.switchRules.end(), [&](const auto &r) {
                    return r.from == code && r.switchIndex == rule.switchIndex && r.value == v;
                });
                if (!ruled)
                    keeping = counting::switchName(rule.switchIndex) + QLatin1Char('=') + names[v];
            }
            const QString current = values.describe(static_cast<counting::Switch>(rule.switchIndex));
            // A target of 0 marks a letter that is dropped; any other target is the letter it is
            // counted as, which the second message names.
            if (rule.to == 0)
                throw Error(QCoreApplication::translate("Claims", "الحرف «%1» لا يعدّ في %2 (%3)؛ يعدّ حرفا مستقلا مع %4")
                                .arg(letter, text.variant, current, keeping));
            throw Error(QCoreApplication::translate("Claims", "الحرف «%1» يعدّ «%2» في %3 (%4)؛ يعدّ حرفا مستقلا مع %5")
                            .arg(letter, counting::codePointText(rule.to), text.variant, current, keeping));
        }
        // Reached when no rule in force explains the absence, for instance when the letter is
        // simply not among those counted.
        throw Error(QCoreApplication::translate("Claims", "الحرف «%1» لا يعدّ في %2").arg(letter, text.variant));
    }
}

// Respells a typed word as the variant spells its counted words, so that it can be compared with
// the verses' words by plain equality. The constructor of QuantityEvaluator passes each form and
// each word of a phrase through it. A text without its source has no rules to apply, so the word
// is returned as typed.
QString countedForm(const CountedText &text, const QString &typed)
{
    if (!text.source)
        return typed;
    const counting::LetterRules &rules = text.source->rules();
    const std::vector<int> targets = rules.symbolTargets(text.source->variant().values);
    QString counted;
    // Works on code points, so a character stored as a surrogate pair is looked up as one. A code
    // point the rules do not know is kept unchanged, one whose target is negative is dropped, and
    // the others become their target's text. The result can thus be shorter than the input, or
    // empty.
    for (const char32_t code : typed.toUcs4()) {
        const int symbol = rules.symbolOf(code);
        if (symbol < 0) {
            counted += counting::codePointText(code);
            continue;
        }
        const int target = targets[static_cast<std::size_t>(symbol)];
        if (target >= 0)
            counted += rules.symbolText(target);
    }
    return counted;
}

// Builds the word with its possible prefixes: an optional question hamza, then an optional
// conjunction, then an optional particle, which gives at most 2 × 3 × 5 = 30 forms. The bare word
// comes first because the null QChar, standing for no prefix, leads each array. This is string
// building only; whether a form occurs in the text is for the evaluator to find.
QStringList wordFamilyForms(const QString &word)
{
    QStringList forms;
    if (word.isEmpty())
        return forms;
    const QChar lam(0x0644);
    // The article is recognised by spelling, alef or alef wasla followed by lam, and only if at
    // least one more letter follows.
    const bool article = word.size() > 2 && (word[0] == QChar(0x0627) || word[0] == QChar(0x0671)) && word[1] == lam;
    const auto withParticle = [&](QChar particle) {
        if (particle != lam || !article)
            return QString(particle) + word;
        // Before the article the particle lam replaces the alef: "الكتاب" gives "للكتاب". Where
        // the word proper also begins with lam, one lam is left out so that three do not meet:
        // "الليل" gives "لليل".
        const QString rest = word.mid(2);
        return rest.startsWith(lam) ? QString(lam) + rest : QString(lam) + word.mid(1);
    };
    const QChar questions[] = {QChar(), QChar(0x0623)};
    const QChar conjunctions[] = {QChar(), QChar(0x0648), QChar(0x0641)};
    const QChar particles[] = {QChar(), QChar(0x0628), QChar(0x0643), lam, QChar(0x062A)};
    QString stems[std::size(particles)];
    // The particle is joined to the word once for each stem, as it is the only prefix that can
    // change the word's spelling; the hamza and the conjunction are merely put in front.
    for (std::size_t p = 0; p < std::size(particles); ++p)
        stems[p] = particles[p].isNull() ? word : withParticle(particles[p]);
    forms.reserve(std::size(questions) * std::size(conjunctions) * std::size(particles));
    for (const QChar question : questions) {
        for (const QChar conjunction : conjunctions) {
            for (const QString &stem : stems) {
                QString form;
                form.reserve(stem.size() + 2);
                if (!question.isNull())
                    form += question;
                if (!conjunction.isNull())
                    form += conjunction;
                form += stem;
                if (!forms.contains(form))
                    forms.append(form);
            }
        }
    }
    return forms;
}

// Counts each form of the family in the given verses and leaves out those that do not occur, so an
// empty result means that no form was found.
std::vector<FormCount> wordFamily(const CountedText &text, const QString &word, const std::vector<std::size_t> &verses)
{
    ClaimQuantity quantity;
    quantity.kind = QuantityKind::Word;
    quantity.word = word;
    quantity.match = WordMatch::Family;
    std::vector<FormCount> counts = QuantityEvaluator(text, quantity).formCounts(verses);
    counts.erase(std::remove_if(counts.begin(), counts.end(), [](const FormCount &f) { return f.count == 0; }),
                 counts.end());
    return counts;
}

QuantityEvaluator::QuantityEvaluator(const CountedText &text, const ClaimQuantity &quantity)
    : m_text(text)
    , m_quantity(quantity)
{
    // A letter the text does not count is stored with its negative column, not skipped. An empty
    // list of columns means every letter for an abjad sum, so dropping it would turn a claim about
    // one uncounted letter into a sum over all of them.
    for (const QString &letter : quantity.letters)
        m_columns.push_back(text.column(letter));
    if (quantity.word.isEmpty())
        return;
    // Stems are matched through the morphology, so m_forms stays empty and formCounts returns
    // nothing for them. A missing morphology is refused here because stems() uses it without
    // checking.
    if (quantity.namesStem()) {
        if (!text.morphology)
            throw Error(noMorphologyMessage(text.profile));
        m_stems = text.morphology->filter(quantity.word, quantity.match == WordMatch::Root, quantity.number,
                                          quantity.noAffixes);
        return;
    }
    // Keys are folded after countedForm, and formIndex folds the text's words in the same way;
    // both sides have to agree or nothing would match.
    const auto fold = [&](const QString &form) { return quantity.foldWord ? foldArabic(form) : form; };
    // A phrase is kept as its separate words in m_phrase, which the other methods test to tell a
    // phrase from single words. Its one entry in m_forms holds the count of the whole phrase.
    if (quantity.match == WordMatch::Phrase) {
        for (const QString &word : quantity.word.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            m_phrase.append(fold(countedForm(text, word)));
        m_forms.push_back({quantity.word, m_phrase.join(QLatin1Char(' ')), 0});
        return;
    }
    for (const QString &form : quantity.namedForms()) {
        const QString counted = countedForm(text, form);
        const QString key = fold(counted);
        // Two typed forms can become the same key once respelled or folded. The first keeps the
        // entry, so an occurrence is counted under one form only; a form with nothing left to
        // count is ignored.
        if (key.isEmpty() || m_formIndex.contains(key))
            continue;
        // The index stored is the form's place in m_forms, and so also its place in the copies
        // that formCounts fills.
        m_formIndex.insert(key, static_cast<int>(m_forms.size()));
        m_forms.push_back({form, counted, 0});
        // Shapes are recorded only without folding: a word of the text is tested before it is
        // folded, so its shape could differ from that of a folded key and a real match would be
        // rejected.
        if (!quantity.foldWord)
            m_formShapes.set(wordShape(key));
    }
}

// Packs the length, capped at 63, and the low byte of the first character into a number below 64 ×
// 256 = 16384. Three characters beginning with U+0643 give 3 × 256 + 67 = 835. Different words may
// share a shape, so a match only means that the full lookup is needed, while a mismatch rules the
// word out. The word must not be empty, as its first character is read.
std::size_t wordShape(const QString &word)
{
    return std::min<std::size_t>(static_cast<std::size_t>(word.size()), 63) * 256 + (word.front().unicode() & 0xff);
}

// The full lookup: the place of the word's form in m_forms, or -1 when it is none of them.
int QuantityEvaluator::formIndex(const QString &word) const
{
    const auto found = m_formIndex.constFind(m_quantity.foldWord ? foldArabic(word) : word);
    return found == m_formIndex.constEnd() ? -1 : *found;
}

int QuantityEvaluator::formIndexOf(const VerseWords &words, qsizetype i) const
{
    return formIndexOfId(static_cast<std::size_t>(words.id(i)), words[i]);
}

// Caches the answer under the word's index, which must therefore stand for the same word
// throughout the text. The cache is written although the method is const, so one evaluator must
// not be used from two threads at once. Growth at least doubles the size: with 10 entries, index
// 10 makes it 20 and index 500 makes it 501.
int QuantityEvaluator::formIndexOfId(std::size_t id, const QString &word) const
{
    // Each distinct word of the text is looked up once, then known by its index.
    if (id >= m_formOf.size())
        m_formOf.resize(std::max(id + 1, 2 * m_formOf.size()), kUnknownForm);
    // The marker for a word not looked up yet has to differ from -1, which is itself a cached
    // answer: none of the forms.
    if (m_formOf[id] == kUnknownForm) {
        // Most words are none of the forms named: their length and first
        // letter say so before any hashing.
        m_formOf[id] = !m_quantity.foldWord && m_phrase.isEmpty()
                && (word.isEmpty() || !m_formShapes.test(wordShape(word)))
            ? -1
            : formIndex(word);
    }
    return m_formOf[id];
}

qint64 QuantityEvaluator::stems(std::size_t verse) const
{
    const CountedVerse &v = m_text.verses[static_cast<qsizetype>(verse)];
    qint64 n = 0;
    for (const MorphologyWord &w : m_text.morphology->verse(v.sura, v.aya))
        n += m_stems.matches(w) ? 1 : 0;
    return n;
}

// How often the quantity's stem, word, phrase or letters occur in one verse, tried in that order;
// letters count only when no word is given.
qint64 QuantityEvaluator::occurrences(std::size_t verse) const
{
    if (m_quantity.namesStem())
        return stems(verse);
    if (!m_quantity.word.isEmpty()) {
        const VerseWords &forms = m_text.verses[static_cast<qsizetype>(verse)].forms;
        qint64 n = 0;
        if (!m_phrase.isEmpty()) {
            const qsizetype length = m_phrase.size();
            // Every starting position is tried, so overlapping occurrences all count: the phrase
            // "a a" is found twice in "a a a". The match stays within the verse, and a phrase
            // longer than the verse gives 0.
            for (qsizetype i = 0; i + length <= forms.size(); ++i) {
                qsizetype j = 0;
                while (j < length && (m_quantity.foldWord ? foldArabic(forms[i + j]) : forms[i + j]) == m_phrase[j])
                    ++j;
                n += j == length ? 1 : 0;
            }
            return n;
        }
        for (qsizetype i = 0; i < forms.size(); ++i)
            n += formIndexOf(forms, i) >= 0 ? 1 : 0;
        return n;
    }
    qint64 n = 0;
    // Negative columns are letters the text does not count and add nothing. A letter named twice
    // has two columns here and is added twice.
    for (int column : m_columns) {
        if (column >= 0)
            n += m_text.count(verse, column);
    }
    return n;
}

std::vector<FormCount> QuantityEvaluator::formCounts(const std::vector<std::size_t> &verses) const
{
    // Starts from the forms with their zero counts, so forms that never occur remain in the result
    // with 0. Letters and stems have no forms and return at once.
    std::vector<FormCount> counts = m_forms;
    if (counts.empty())
        return counts;
    for (std::size_t verse : verses) {
        if (!m_phrase.isEmpty()) {
            counts.front().count += occurrences(verse);
            continue;
        }
        const VerseWords &words = m_text.verses[static_cast<qsizetype>(verse)].forms;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const int index = formIndexOf(words, i);
            if (index >= 0)
                ++counts[static_cast<std::size_t>(index)].count;
        }
    }
    return counts;
}

// Tallies the verses' words by index without regard to any quantity, so one tally can be handed to
// the formCounts of several evaluators on the same text instead of walking the verses again for
// each.
std::vector<qint64> QuantityEvaluator::indexCounts(const CountedText &text, const std::vector<std::size_t> &verses)
{
    std::vector<qint64> perIndex;
    for (std::size_t verse : verses) {
        const VerseWords &words = text.verses[static_cast<qsizetype>(verse)].forms;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const auto id = static_cast<std::size_t>(words.id(i));
            // Doubling may leave the vector longer than the highest index needs. The surplus
            // entries are 0 and may stand for no word at all, which formCounts allows for.
            if (id >= perIndex.size())
                perIndex.resize(std::max(id + 1, 2 * perIndex.size()), 0);
            ++perIndex[id];
        }
    }
    return perIndex;
}

// Tells whether a tally by word index is enough for this quantity. A phrase needs to know which
// words are neighbours, and a stem needs the morphology; neither survives in such a tally.
bool QuantityEvaluator::countsByIndex() const
{
    return m_quantity.kind == QuantityKind::Word && m_phrase.isEmpty() && !m_forms.empty();
}

std::vector<FormCount> QuantityEvaluator::formCounts(const std::vector<qint64> &perIndex) const
{
    std::vector<FormCount> counts = m_forms;
    // Any verse's words read the text's forms.
    const auto withWords = std::find_if(m_text.verses.cbegin(), m_text.verses.cend(),
                                        [](const CountedVerse &v) { return !v.forms.isEmpty(); });
    if (withWords == m_text.verses.cend())
        return counts;
    for (std::size_t id = 0; id < perIndex.size(); ++id) {
        // Skipping zeros saves lookups, and it also keeps the surplus entries of indexCounts from
        // being used to ask for a word.
        if (perIndex[id] == 0)
            continue;
        const int index = formIndexOfId(id, withWords->forms.form(static_cast<int>(id)));
        if (index >= 0)
            counts[static_cast<std::size_t>(index)].count += perIndex[id];
    }
    return counts;
}

// The kinds for which a sura counts once, however many of its verses qualify. For them verseValue
// gives only a yes or no, and evaluate and perSura supply the number to add.
bool QuantityEvaluator::countsOnceBySura() const
{
    return m_quantity.kind == QuantityKind::SumSuraNumbers || m_quantity.kind == QuantityKind::TotalSuras;
}

// One verse's share of the quantity. For the kinds of countsOnceBySura it is a flag of 1 or 0, not
// an amount, so adding these values up directly would count verses instead of suras.
qint64 QuantityEvaluator::verseValue(std::size_t verse) const
{
    const CountedVerse &v = m_text.verses[static_cast<qsizetype>(verse)];
    switch (m_quantity.kind) {
    case QuantityKind::Letters:
    case QuantityKind::Word: return occurrences(verse);
    case QuantityKind::TotalLetters: return m_text.verseLetters(verse);
    case QuantityKind::TotalWords: return m_text.verseWords(verse);
    case QuantityKind::TotalVerses: return v.aya > 0 ? 1 : 0; // a counted basmala is not a numbered verse
    case QuantityKind::TotalSuras: return 1;
    case QuantityKind::TotalBasmalas: return v.aya == 0 ? 1 : 0;
    // The verse number is added once even if the word occurs several times in the verse; a counted
    // basmala, being verse 0, adds nothing.
    case QuantityKind::SumVerseNumbers: return occurrences(verse) > 0 ? v.aya : 0;
    case QuantityKind::SumSuraNumbers: return occurrences(verse) > 0 ? 1 : 0;
    case QuantityKind::Abjad: {
        qint64 sum = 0;
        // With no letters named the sum runs over every column. The count is widened to 64 bits
        // before multiplying so that the product is not formed in a narrower type.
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

// Adds up the verses' values, for suras counting each one once. A word found in 2:1, 2:5 and 3:2
// gives 2 + 3 = 5 as a sum of sura numbers, and 1 + 5 + 2 = 8 as a sum of verse numbers. No verses
// give 0.
qint64 QuantityEvaluator::evaluate(const std::vector<std::size_t> &verses) const
{
    const bool bySura = countsOnceBySura();
    const bool suraNumbers = m_quantity.kind == QuantityKind::SumSuraNumbers;
    qint64 sum = 0;
    int lastSura = 0;
    for (std::size_t verse : verses) {
        const qint64 value = verseValue(verse);
        if (bySura) {
            const int sura = m_text.verses[static_cast<qsizetype>(verse)].sura;
            // Only the last sura counted is remembered, so verses of one sura must stand together
            // in the list. Starting from 0 works because no sura has that number.
            if (value > 0 && sura != lastSura) {
                sum += suraNumbers ? sura : 1;
                lastSura = sura;
            }
        } else {
            sum += value;
        }
    }
    return sum;
}

// The same quantity for each sura over the whole text, not over a claim's scope. The vector has
// 115 entries so that the sura number is the index; entry 0 stays 0.
std::vector<qint64> QuantityEvaluator::perSura() const
{
    const bool bySura = countsOnceBySura();
    const bool suraNumbers = m_quantity.kind == QuantityKind::SumSuraNumbers;
    std::vector<qint64> values(115, 0);
    for (int sura = 1; sura <= 114; ++sura) {
        for (std::size_t v = m_text.suraBegin(sura); v < m_text.suraBegin(sura + 1); ++v) {
            const qint64 value = verseValue(v);
            if (bySura) {
                if (value > 0) {
                    values[static_cast<std::size_t>(sura)] = suraNumbers ? sura : 1;
                    // Once a verse qualifies the sura is settled, and going on could not change
                    // its value.
                    break;
                }
            } else {
                values[static_cast<std::size_t>(sura)] += value;
            }
        }
    }
    return values;
}

// Throws when a lemma or root is unknown to the morphology, adding the nearest known ones when
// there are any. Only the word itself is checked: a known root narrowed to a number or to words
// without affixes that never occur passes, and its count is then 0.
void checkStemKnown(const CountedText &text, const ClaimQuantity &quantity)
{
    if (!quantity.namesStem())
        return;
    if (!text.morphology)
        throw Error(noMorphologyMessage(text.profile));
    const bool byRoot = quantity.match == WordMatch::Root;
    if (!text.morphology->matching(quantity.word, byRoot).empty())
        return;
    const QStringList near = text.morphology->nearest(quantity.word, byRoot);
    const QString what = byRoot ? QCoreApplication::translate("Claims", "الجذر %1 ليس في جدول الصرف للنص %2")
                                : QCoreApplication::translate("Claims", "المدخل المعجمي %1 ليس في جدول الصرف للنص %2");
    QString message = what.arg(quantity.word, text.profile);
    if (!near.isEmpty())
        message = QCoreApplication::translate("Claims", "%1؛ الأقرب إليه: %2")
                      .arg(message, near.join(QCoreApplication::translate("Claims", "، ")));
    throw Error(message);
}

// Lists the spellings under which the lemma or root occurs in the verses, with their counts,
// commonest first. Unlike the evaluator's constructor it does not throw without a morphology but
// returns an empty list.
std::vector<FormCount> stemForms(const CountedText &text, const ClaimQuantity &quantity,
                                 const std::vector<std::size_t> &verses)
{
    std::vector<FormCount> forms;
    if (!quantity.namesStem() || !text.morphology)
        return forms;
    const MorphologyWords &morphology = *text.morphology;
    // Built from the same four values as the evaluator's filter, so the counts listed add up to
    // what stems() finds in the same verses.
    const StemFilter filter = morphology.filter(quantity.word, quantity.match == WordMatch::Root, quantity.number,
                                                quantity.noAffixes);
    QHash<QString, std::size_t> index;
    for (std::size_t verse : verses) {
        const CountedVerse &v = text.verses[static_cast<qsizetype>(verse)];
        // The text's own words where they are the morphology's, one to one.
        const bool ownWords = text.hasForms && v.forms.size() == morphology.verseWordCount(v.sura, v.aya);
        for (const MorphologyWord &w : morphology.verse(v.sura, v.aya)) {
            if (!filter.matches(w))
                continue;
            // Word numbers in the morphology start at 1, hence the subtraction. Indexing the
            // verse's own words is valid only because ownWords has established that both sides
            // have the same number of them; otherwise the morphology's spelling is used.
            const QString form = ownWords ? v.forms[w.word - 1] : morphology.form(w.form);
            // The index maps a spelling to its place in forms, which holds only while entries are
            // appended; the sort must therefore wait until all verses are done.
            const auto found = index.constFind(form);
            if (found == index.constEnd()) {
                index.insert(form, forms.size());
                forms.push_back({form, form, 1});
            } else {
                ++forms[*found].count;
            }
        }
    }
    // Equal counts are ordered by spelling, and each spelling occurs once, so the order does not
    // depend on which verse was read first.
    std::stable_sort(forms.begin(), forms.end(), [](const FormCount &a, const FormCount &b) {
        return a.count != b.count ? a.count > b.count : a.form < b.form;
    });
    return forms;
}

// Resolves the scope and evaluates in one step. It does not call checkLettersCounted or
// checkStemKnown: a letter the text does not count just adds 0 here, so a caller that wants it
// reported has to run that check itself.
qint64 evaluateClaim(const CountedText &text, const ClaimQuantity &quantity, const ClaimScope &scope)
{
    return QuantityEvaluator(text, quantity).evaluate(scopeVerses(text, scope));
}

} // namespace velmora::claims
