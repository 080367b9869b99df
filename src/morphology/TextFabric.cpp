/*
 * Reads a folder of Text-Fabric files into node ranges, values by node and lists of slots. The
 * constructor parses otype first, because the last node and the slot count it finds are the bounds
 * that feature() and nodeSlots() check their own files against. Each of the three loads its file
 * with readLines, tests the header with requireKind and then walks the lines while tracking the
 * last node, since a line may leave its node unnamed. Nothing parsed from a feature is kept in the
 * object, so each call reads the file again.
 */
#include "TextFabric.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace velmora {

namespace {

// The texts of the errors, in the interface language.
class TextFabricTexts
{
    Q_DECLARE_TR_FUNCTIONS(TextFabric)
};

// The lines of one feature file after its header, with the number of the
// first of them in the file (from 1) for the messages.
struct FeatureLines
{
    QString path;
    QByteArray kind; // the header's first line: @node, @edge or @config
    // Holds the bytes that `lines` points into, so it must stay alive and unchanged while those
    // views are in use.
    QByteArray content;
    std::vector<QByteArrayView> lines;
    int firstLine = 0;

    QString where(int index) const
    {
        return TextFabricTexts::tr("%1, line %2").arg(QDir::toNativeSeparators(path)).arg(firstLine + index);
    }
    [[noreturn]] void fail(int index, const QString &what) const
    {
        throw TextFabricError(TextFabricTexts::tr("Damaged Text-Fabric file %1: %2").arg(where(index), what));
    }
};

FeatureLines readLines(const QString &folder, const QString &name, const TextFabric::FileCheck &check)
{
    FeatureLines file;
    file.path = QDir(folder).filePath(name + QStringLiteral(".tf"));
    QFile device(file.path);
    if (!device.open(QIODevice::ReadOnly))
        throw TextFabricError(TextFabricTexts::tr("Cannot read the Text-Fabric file %1: %2")
                                  .arg(QDir::toNativeSeparators(file.path), device.errorString()));
    file.content = device.readAll();
    if (check)
        check(file.path, file.content);
    const QByteArrayView all(file.content);
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    // A final newline adds no line, but blank lines elsewhere are kept: "a\n\nb\n" gives "a", ""
    // and "b". A blank line is the empty value of the next node, and dropping it would shift the
    // values after it.
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        lines.push_back(all.sliced(start, end - start));
        start = end + 1;
    }
    if (lines.empty() || !lines.front().startsWith('@'))
        throw TextFabricError(
            TextFabricTexts::tr("Damaged Text-Fabric file %1: it does not start with a header of '@' lines")
                .arg(QDir::toNativeSeparators(file.path)));
    file.kind = lines.front().toByteArray();
    std::size_t header = 0;
    while (header < lines.size() && lines[header].startsWith('@'))
        ++header;
    // The first line without '@' has to be the empty one. Setting firstLine to 1 turns the 0-based
    // header index into a line number of the file, and the min keeps it on the last line when the
    // file ends inside its header.
    if (header == lines.size() || !lines[header].isEmpty()) {
        file.firstLine = 1;
        file.fail(int(std::min(header, lines.size() - 1)),
                  TextFabricTexts::tr("its header does not end with an empty line"));
    }
    file.firstLine = int(header) + 2;
    file.lines.assign(lines.begin() + qsizetype(header) + 1, lines.end());
    return file;
}

void requireKind(const FeatureLines &file, const char *kind)
{
    if (file.kind != kind)
        file.fail(-file.firstLine + 1,
                  TextFabricTexts::tr("its header starts with %1 where %2 was expected")
                      .arg(QString::fromUtf8(file.kind), QString::fromLatin1(kind)));
}

int parseNumber(const FeatureLines &file, int index, QByteArrayView text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // toInt alone would accept a sign, as in +5, hence the test for digits. An empty text or a
    // number too large for int leaves `ok` false.
    if (!ok || number < 1 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        file.fail(index, TextFabricTexts::tr("'%1' is not a node number").arg(QString::fromUtf8(text)));
    return number;
}

// Reads a list like 3,5-9 into `ranges`. Each node must lie within
// [1, maxNode] and come after `after` and the nodes before it in the list.
// Returns the last node named.
int parseNodes(const FeatureLines &file, int index, QByteArrayView nodes, int maxNode, int after,
               std::vector<NodeRange> &ranges)
{
    if (nodes.isEmpty())
        file.fail(index, TextFabricTexts::tr("a node list is empty"));
    qsizetype start = 0;
    // The `<=` gives a trailing comma one more, empty part, so that parseNumber refuses "3,"
    // instead of the comma passing unnoticed.
    while (start <= nodes.size()) {
        qsizetype end = nodes.indexOf(',', start);
        if (end < 0)
            end = nodes.size();
        const QByteArrayView part = nodes.sliced(start, end - start);
        const qsizetype dash = part.indexOf('-');
        const int first = parseNumber(file, index, dash < 0 ? part : part.first(dash));
        const int last = dash < 0 ? first : parseNumber(file, index, part.sliced(dash + 1));
        if (last < first)
            file.fail(index, TextFabricTexts::tr("the range %1-%2 runs backwards").arg(first).arg(last));
        if (last > maxNode)
            file.fail(index, TextFabricTexts::tr("node %1 is beyond the last node, %2").arg(last).arg(maxNode));
        // Also rules out duplicates and overlaps. With `after` at 2, "3,5-9" appends {3,3} and
        // {5,9} and returns 9, while "5,3" fails at 3.
        if (first <= after)
            file.fail(index, TextFabricTexts::tr("node %1 does not come after node %2").arg(first).arg(after));
        ranges.push_back({first, last});
        after = last;
        start = end + 1;
    }
    return after;
}

// Works in one pass from the left, so an escaped backslash followed by t yields a backslash and a
// t, not a tab.
QString unescape(QByteArrayView raw)
{
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // A lone backslash at the end has nothing to escape and is kept.
        if (c != '\\' || i + 1 == raw.size()) {
            out.append(c);
            continue;
        }
        // Any character other than t and n stands for itself, which covers the escaped backslash
        // and drops the backslash before unknown escapes.
        const char next = raw[++i];
        out.append(next == 't' ? '\t' : next == 'n' ? '\n' : next);
    }
    return QString::fromUtf8(out);
}

// Calls `take(ranges, value, index)` for each line of a node feature, the
// ranges checked against `maxNode` and the order of the nodes.
template <typename Take> void forEachNodeLine(const FeatureLines &file, int maxNode, Take take)
{
    int previous = 0;
    std::vector<NodeRange> ranges;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const QByteArrayView line = file.lines[i];
        const qsizetype tab = line.indexOf('\t');
        ranges.clear();
        // Without a tab the whole line is the value and belongs to the next node: after a line for
        // 3-9, `previous` is 9 and the value goes to node 10.
        if (tab < 0) {
            if (previous >= maxNode)
                file.fail(int(i),
                          TextFabricTexts::tr("a value for node %1, beyond the last node, %2")
                              .arg(previous + 1)
                              .arg(maxNode));
            ranges.push_back({previous + 1, previous + 1});
            previous += 1;
        } else {
            previous = parseNodes(file, int(i), line.first(tab), maxNode, previous, ranges);
        }
        take(ranges, tab < 0 ? line : line.sliced(tab + 1), int(i));
    }
}

} // namespace

NodeSlots::NodeSlots(int firstNode, std::vector<int> offsets, std::vector<NodeRange> ranges)
    : m_firstNode(firstNode)
    , m_offsets(std::move(offsets))
    , m_ranges(std::move(ranges))
{ }

std::vector<NodeRange> NodeSlots::rangesOf(int node) const
{
    const qsizetype at = qsizetype(node) - m_firstNode;
    // Entry `at` is where the node's ranges begin and entry `at + 1` where they end, so both must
    // exist.
    if (node < m_firstNode || at + 1 >= qsizetype(m_offsets.size()))
        return {};
    return {m_ranges.begin() + m_offsets[at], m_ranges.begin() + m_offsets[at + 1]};
}

std::vector<int> NodeSlots::slotsOf(int node) const
{
    std::vector<int> held;
    for (const NodeRange &range : rangesOf(node))
        for (int slot = range.first; slot <= range.last; ++slot)
            held.push_back(slot);
    return held;
}

TextFabric::TextFabric(QString folder, FileCheck check)
    : m_folder(std::move(folder))
    , m_check(std::move(check))
{
    const FeatureLines file = readLines(m_folder, QStringLiteral("otype"), m_check);
    requireKind(file, "@node");
    // The folder's last node is not known until this loop ends, so kMaxNodes serves as the bound
    // here.
    forEachNodeLine(file, kMaxNodes, [&](const std::vector<NodeRange> &ranges, QByteArrayView value, int index) {
        const QString type = unescape(value);
        if (type.isEmpty())
            file.fail(index, TextFabricTexts::tr("a node type without a name"));
        // nodes() answers with a single NodeRange, so a type given as 1-4,6-9 or on two lines is
        // refused.
        if (ranges.size() != 1 || m_types.contains(type))
            file.fail(index, TextFabricTexts::tr("the nodes of type %1 are not one run").arg(type));
        m_types.insert(type, ranges.front());
        // Nodes ascend through the file, so at most one run can start at 1.
        if (ranges.front().first == 1) {
            m_slotType = type;
            m_slotCount = ranges.front().last;
        }
        m_maxNode = std::max(m_maxNode, ranges.front().last);
    });
    if (m_slotType.isEmpty())
        throw TextFabricError(TextFabricTexts::tr("Damaged Text-Fabric file %1: no node type starts at node 1")
                                  .arg(QDir::toNativeSeparators(file.path)));
}

QStringList TextFabric::types() const
{
    QStringList names = m_types.keys();
    // QHash keeps no order of its own. The runs cannot overlap, so their first nodes order the
    // types unambiguously.
    std::sort(names.begin(), names.end(),
              [this](const QString &a, const QString &b) { return m_types[a].first < m_types[b].first; });
    return names;
}

NodeRange TextFabric::nodes(const QString &type) const
{
    const auto found = m_types.constFind(type);
    if (found == m_types.constEnd())
        throw TextFabricError(TextFabricTexts::tr("The Text-Fabric folder %1 has no nodes of type %2")
                                  .arg(QDir::toNativeSeparators(m_folder), type));
    return *found;
}

std::vector<QString> TextFabric::feature(const QString &name) const
{
    const FeatureLines file = readLines(m_folder, name, m_check);
    requireKind(file, "@node");
    // One element more than there are nodes lets a node number be used directly as the index.
    std::vector<QString> values(std::size_t(m_maxNode) + 1);
    // Most features repeat a few values; one string each keeps them shared.
    QHash<QByteArrayView, QString> seen;
    // The keys of `seen` are views into the bytes of `file`, which is declared earlier and so
    // outlives them.
    forEachNodeLine(file, m_maxNode, [&](const std::vector<NodeRange> &ranges, QByteArrayView raw, int) {
        auto found = seen.find(raw);
        if (found == seen.end())
            found = seen.insert(raw, unescape(raw));
        for (const NodeRange &range : ranges)
            std::fill(values.begin() + range.first, values.begin() + range.last + 1, *found);
    });
    return values;
}

NodeSlots TextFabric::nodeSlots() const
{
    const FeatureLines file = readLines(m_folder, QStringLiteral("oslots"), m_check);
    requireKind(file, "@edge");
    const int firstNode = m_slotCount + 1;
    std::vector<int> offsets(std::size_t(m_maxNode - m_slotCount) + 1, 0);
    std::vector<NodeRange> ranges;
    int previous = m_slotCount;
    std::vector<NodeRange> nodes;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const QByteArrayView line = file.lines[i];
        const qsizetype tab = line.indexOf('\t');
        int node = previous + 1;
        if (tab >= 0) {
            nodes.clear();
            node = parseNodes(file, int(i), line.first(tab), m_maxNode, previous, nodes);
            // The count catches a list like 14,16; comparing the first node with the returned last
            // one catches a range like 14-16.
            if (nodes.size() != 1 || nodes.front().first != node)
                file.fail(int(i), TextFabricTexts::tr("a line gives the slots of more than one node"));
        }
        if (node > m_maxNode)
            file.fail(int(i),
                      TextFabricTexts::tr("slots for node %1, beyond the last node, %2").arg(node).arg(m_maxNode));
        // Nodes the file skips hold no slots.
        for (int skipped = previous + 1; skipped <= node; ++skipped)
            offsets[std::size_t(skipped - firstNode)] = int(ranges.size());
        // `after` restarts at 0 on each line, so slots must ascend within a node but several nodes
        // may hold the same slot. The offsets are set before this call because it appends to
        // `ranges`.
        parseNodes(file, int(i), tab < 0 ? line : line.sliced(tab + 1), m_slotCount, 0, ranges);
        previous = node;
    }
    // Closes the last listed node and leaves those after it empty. With 10 slots and 13 nodes,
    // where node 11 holds 1-3 and node 13 holds 4,6-7, the offsets become 0, 1, 1, 3: node 12 gets
    // no range and node 13 gets two.
    for (int rest = previous + 1; rest <= m_maxNode + 1; ++rest)
        offsets[std::size_t(rest - firstNode)] = int(ranges.size());
    return NodeSlots(firstNode, std::move(offsets), std::move(ranges));
}

} // namespace velmora
