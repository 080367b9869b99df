/*
 * Builds a small corpus on disk for the morphology tests. A table maps each feature name to the
 * bytes of its file; constructing a folder writes them all into a temporary directory, and a test
 * may then replace or remove single files before a reader opens them. The table itself never
 * changes, so each folder starts from the same content. The verse words and the one-line form of a
 * row give tests the input and the expected output to go with it.
 */
#include "MorphologyFixture.h"

#include <QDir>
#include <QFile>

namespace velmora::test {

namespace {

QByteArray feature(const char *kind, const QByteArray &lines)
{
    // The empty line ends the header and all after it is data, so a leading empty line in the
    // data, as in "nu", is an empty value for node 1.
    return QByteArray(kind) + "\n@valueType=str\n@writtenBy=hand\n\n" + lines;
}

} // namespace

const std::map<QString, QByteArray> &MorphologyFolder::files()
{
    // A line without a node number belongs to the node after the previous one: in "oslots",
    // "6<TAB>1-3" is followed by "4-5" for node 7, and so on to "1,2-5" for node 12.
    static const std::map<QString, QByteArray> files = {
        {QStringLiteral("otype"), feature("@node", "1-5\tword\n6-7\taya\n8-11\tgroup\n12\tsura\n")},
        {QStringLiteral("oslots"), feature("@edge", "6\t1-3\n4-5\n1-2\n3\n4\n5\n1,2-5\n")},
        {QStringLiteral("number"), feature("@node", "6\t1\n2\n8\t1\n2\n1\n2\n12\t1\n")},
        {QStringLiteral("unicode"), feature("@node", QStringLiteral("بِ\nسْمِ\nٱللَّهِ\nيَوْمَ\nإِلْ يَاسِينَ\n").toUtf8())},
        {QStringLiteral("component"), feature("@node", "1\tprefix\n2-5\tmain\n")},
        {QStringLiteral("lemma"), feature("@node", "2\t{som\n{ll~ah\nyawom\n<iloyaAs\n")},
        {QStringLiteral("root"), feature("@node", "2\tsmw\nAlh\nywm\n")},
        {QStringLiteral("pos"), feature("@node", "preposition\n2-5\tnoun\n")},
        {QStringLiteral("posx"), feature("@node", "3\tproper\n5\tproper\n")},
        // Nodes 1 and 2 are given empty values (an empty line, then a node
        // with nothing after its tab); node 4, a noun, is left unmarked.
        {QStringLiteral("nu"), feature("@node", "\n2\t\ns\n5\td\n")},
        {QStringLiteral("gn"), feature("@node", "2-5\tm\n")},
        {QStringLiteral("case"), feature("@node", "2\tgenitive\ngenitive\naccusative\n")},
        // Features without a value on any node: a header alone.
        {QStringLiteral("ps"), feature("@node", "")},
        {QStringLiteral("tense"), feature("@node", "")},
        {QStringLiteral("voice"), feature("@node", "")},
        {QStringLiteral("mood"), feature("@node", "")},
        {QStringLiteral("formation"), feature("@node", "")},
    };
    return files;
}

MorphologyFolder::MorphologyFolder()
{
    for (const auto &[name, content] : files())
        write(name, content);
}

void MorphologyFolder::write(const QString &name, const QByteArray &content) const
{
    QFile file(QDir(m_dir.path()).filePath(name + QStringLiteral(".tf")));
    // A short write counts as failure too, and qFatal ends the run, since tests on a half-written
    // corpus would mean nothing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write the fixture file %s", qPrintable(file.fileName()));
}

void MorphologyFolder::remove(const QString &name) const
{
    QFile::remove(QDir(m_dir.path()).filePath(name + QStringLiteral(".tf")));
}

std::vector<VerseWords> MorphologyFolder::text()
{
    return {{1, 1, {QStringLiteral("بِسْمِ"), QStringLiteral("ٱللَّهِ")}},
            {1, 2, {QStringLiteral("يَوْمَ"), QStringLiteral("إِلْ"), QStringLiteral("يَاسِينَ")}}};
}

QString describe(const MorphologySegment &row)
{
    // Empty values keep their brackets and spaces, so a prefix without a lemma reads "lemma  ()
    // root  ()". Texts passed together to one arg() call are filled in at once, so a '%' in one is
    // not taken for a place marker.
    return QStringLiteral("%1:%2 w%3 s%4 [%5] %6 node %7/%8 lemma %9 (%10) root %11 (%12) %13 %14 %15 %16")
        .arg(row.sura)
        .arg(row.verse)
        .arg(row.word)
        .arg(row.segment)
        .arg(row.text, roleName(row.role))
        .arg(row.node)
        .arg(row.part)
        .arg(row.lemma, row.lemmaTr, row.root, row.rootTr, row.pos, numberName(row.number), row.gender,
             row.grammaticalCase);
}

} // namespace velmora::test
