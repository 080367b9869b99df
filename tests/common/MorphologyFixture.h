#pragma once

// A small morphology table written with the table writer, in the fields of
// the real one: nine rows over verses 1:1, 1:2 and 2:1 of the small corpus,
// with prefixes without lemma, the lemma يَوْم in the singular, the plural
// and the dual, the different lemma يَوْمَئِذ of the same root, and one
// segment split over two words (PARTNO 2).

#include <QString>

namespace velmora::test {

// Occurrences (rows with PARTNO 1) in the fixture.
inline constexpr int kFixtureMorphologyRows = 9;
inline constexpr int kFixtureLemmaYawm = 3; // LEMMA يَوْم
inline constexpr int kFixtureRootYwm = 4;   // ROOT يوم, يَوْمَئِذ included
inline constexpr int kFixtureLemmaShahr = 1;

// Writes Morphology.cds into `folder` (ending in '/' or not).
void writeMorphologyFixture(const QString &folder);

} // namespace velmora::test
