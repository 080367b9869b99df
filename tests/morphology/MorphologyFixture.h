#pragma once

#include "morphology/MorphologyRows.h"

#include <QString>
#include <QTemporaryDir>

#include <map>
#include <vector>

namespace velmora::test {

// A hand-made morphology of two verses in Text-Fabric form:
//   1:1  بِسْمِ ٱللَّهِ      word groups بِ+سْمِ and ٱللَّهِ, one to one with the words
//   1:2  يَوْمَ إِلْ يَاسِينَ  two groups for three words, the second group one
//                          segment whose letters run over the last two words
// Nodes: segments 1-5, verses 6-7, groups 8-11, the sura 12. The files use
// every form of line: implicit nodes, single nodes, ranges, empty values.
class MorphologyFolder
{
public:
    MorphologyFolder();

    QString path() const { return m_dir.path(); }
    // Replaces one file, or removes it.
    void write(const QString &name, const QByteArray &content) const;
    void remove(const QString &name) const;

    // The words of the fixture's verses, split at spaces.
    static std::vector<VerseWords> text();
    // The fixture's files by name, as written at the start.
    static const std::map<QString, QByteArray> &files();

private:
    QTemporaryDir m_dir;
};

// One row as a line, to compare rows like the table shows them.
QString describe(const MorphologySegment &row);

} // namespace velmora::test
