#pragma once

// The manual's chapters on the claim checker, the comparison of texts, the
// paste window, the abjad values and the bundled texts. Each opens with an anchor of its
// name, at which a window's help opens the manual.

#include "ManualPage.h"

namespace velmora {

inline constexpr char kClaimsChapter[] = "claims";
inline constexpr char kComparisonChapter[] = "comparison";
inline constexpr char kPasteChapter[] = "paste";
inline constexpr char kAbjadChapter[] = "abjad";
inline constexpr char kTextsChapter[] = "texts";

QString claimsChapter(const ManualPage &page);
QString comparisonChapter(const ManualPage &page);
QString pasteChapter(const ManualPage &page);
// The abjad value of each of the 28 letters, and of each character a switch
// may keep as a letter of its own, as the claims' abjad sums count them.
QString abjadChapter(const ManualPage &page);
// The bundled texts, one profile each, with their sources, licences and
// links.
QString textsChapter(const ManualPage &page);

} // namespace velmora
