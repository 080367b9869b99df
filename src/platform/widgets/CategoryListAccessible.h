#pragma once

namespace velmora {

// Makes every category list known to accessibility tools as a list whose
// items are its categories, named by their captions. Safe to call often.
void installCategoryListAccessible();

} // namespace velmora
