// The document's guideline commands as the guidelines page and the
// guidelines docker give them: a guideline added from its description
// (points relative to the ruler origin, angle in millionths), one deleted,
// those of a kind or all deleted, and the guides shown or hidden.
#pragma once

#include "Settings/SettingsHooks.h"

class CDrawlibDoc;
class WQZDoc;

// The guidelines the guidelines page lists: the unlocked ones of the
// current page, then of the master page, symmetry lines left out, in
// internal units from the ruler origin; empty without a drawing.
std::vector<Settings::ListedGuideline> ListedGuidelines(WQZDoc* document);
// The description made a guideline of the guides layer, selected alone, as
// one step (nothing selected after when it asks so). False when its kind is
// none of 1, 2, 4 or it could not be made.
bool AddGuidelineFromDescription(CDrawlibDoc* document, const Settings::GUIDELINE& description);
// The guidelines the page lists (the current page's and the master page's,
// unlocked ones only) that the description names: its node when it has a
// live one, else the guidelines at its kind and position (slanted: at its
// angle through its first point).
std::vector<WNodeHandle> MatchingGuidelines(WQZDoc* document, const Settings::GUIDELINE& description);
// The commands of Settings::GuidelineCommand; each change is one step.
void DeleteGuidelines(WQZDoc* document, int code, const Settings::GUIDELINE& description);
