#pragma once

#include "MorphologyRows.h"

#include "platform/table/TableFile.h"

namespace velmora {

// The fields of the morphology table, one row per segment (or part of a
// segment, see MorphologySegment::part):
//   SORANO, AIANO, WORDNO, SEGNO   where: the word in the text's words, the segment in the word (from 1)
//   NODE, PARTNO                   the corpus's segment node; 1, or 2 for the second part of a split one
//   SEGMENT, ROLE                  the segment's Arabic text; prefix, stem or suffix
//   LEMMA, LEMMA_TR, ROOT, ROOT_TR Arabic script and the corpus's own transliteration
//   POS, POS_DETAIL                the corpus's part of speech and its refinement
//   NUMBER, GENDER, PERSON, CASE   singular/dual/plural, m/f, 1/2/3, the case
//   TENSE, VOICE, MOOD, FORMATION  the verb features
// Texts the corpus leaves empty are null.
FieldDefs morphologyFields();

// The rows in the text's order, in the fields above.
TableContent morphologyTable(const std::vector<MorphologySegment> &segments);

} // namespace velmora
