#pragma once

#include "platform/services/Error.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmora {

// A Text-Fabric file that is missing, damaged or inconsistent with the
// folder's node types. The message names the file and, where it applies, the
// line.
class TextFabricError : public Error
{
public:
    using Error::Error;
};

// A run of nodes, both ends included; nodes are numbered from 1.
struct NodeRange
{
    int first = 0;
    int last = 0;

    int count() const { return last - first + 1; }
    bool contains(int node) const { return node >= first && node <= last; }
    friend bool operator==(const NodeRange &, const NodeRange &) = default;
};

// The slots (nodes of the slot type) that each non-slot node holds, as
// ranges in the order the file gives them. Kept as ranges so that its size
// follows the file's, whatever the ranges span.
class NodeSlots
{
public:
    NodeSlots() = default;
    NodeSlots(int firstNode, std::vector<int> offsets, std::vector<NodeRange> ranges);

    // The ranges of slots that `node` holds; empty for a node the file does
    // not list or outside the non-slot nodes.
    std::vector<NodeRange> rangesOf(int node) const;
    // The same, one slot after another.
    std::vector<int> slotsOf(int node) const;

private:
    int m_firstNode = 0;
    std::vector<int> m_offsets; // into m_ranges, one more than the nodes
    std::vector<NodeRange> m_ranges;
};

// A Text-Fabric folder: `otype.tf` read at construction, other features on
// demand. The format: a header of lines starting with '@', an empty line,
// then one line per node or run of nodes:
//   value             the node after the previous line's last node
//   NODES<TAB>value   the nodes named, like 7, 3-9 or 1,4-6
// Values may be empty and use the escapes \t, \n and \\. A feature's nodes
// must ascend and lie within the folder's nodes; anything else is damage and
// throws TextFabricError, so that a spoiled file never yields quiet gaps.
class TextFabric
{
public:
    // More nodes than any text needs; otype ranges beyond it are refused
    // instead of allocating for them.
    static constexpr int kMaxNodes = 2'000'000;

    // Called with the path and bytes of every file read, before they are
    // parsed; it may throw to refuse a file (the build checks each one
    // against its recorded checksum).
    using FileCheck = std::function<void(const QString &path, const QByteArray &bytes)>;

    explicit TextFabric(QString folder, FileCheck check = {});

    const QString &folder() const { return m_folder; }
    // The type whose nodes are numbered from 1 (the segments in the
    // morphology) and how many nodes it has.
    const QString &slotType() const { return m_slotType; }
    int slotCount() const { return m_slotCount; }
    int maxNode() const { return m_maxNode; }
    QStringList types() const;
    bool hasType(const QString &type) const { return m_types.contains(type); }
    // The nodes of `type`; throws TextFabricError when the folder has none.
    NodeRange nodes(const QString &type) const;

    // The values of feature `name` (`name.tf`), indexed by node: element 0
    // and the nodes the file gives no value are empty. Throws
    // TextFabricError when the file is missing or damaged.
    std::vector<QString> feature(const QString &name) const;
    // oslots.tf: which slots each node after the slots holds.
    NodeSlots nodeSlots() const;

private:
    QString m_folder;
    FileCheck m_check;
    QHash<QString, NodeRange> m_types;
    QString m_slotType;
    int m_slotCount = 0;
    int m_maxNode = 0;
};

} // namespace velmora
