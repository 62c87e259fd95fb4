/*
 * Notes each request to show or hide an effect's vectors in the call journal, under the function's
 * own name, without touching the view or device context.
 */
#include "ToolLibs/EffectVectors.h"

#include <string>

#include "Utilities/CallJournal.h"

namespace {
// The inner parentheses matter, as + binds before the conditional. Hiding the contour vectors
// records "OSCTRShowVectorUsingDC 0".
void Record(const char* name, bool show) { QvoUtils::JournalStep(std::string(name) + (show ? " 1" : " 0")); }
}  // namespace

void OSFFShowVectorUsingDC(IDrawViewComponent*, HDC, bool show) { Record("OSFFShowVectorUsingDC", show); }
void TRNCYShowVectorUsingDC(IDrawViewComponent*, HDC, bool show) { Record("TRNCYShowVectorUsingDC", show); }
void OSDSTShowVectorUsingDC(IDrawViewComponent*, HDC, bool show) { Record("OSDSTShowVectorUsingDC", show); }
void OSCTRShowVectorUsingDC(IDrawViewComponent*, HDC, bool show) { Record("OSCTRShowVectorUsingDC", show); }
void SHDShowVectorUsingDC(IDrawViewComponent*, HDC, bool show) { Record("SHDShowVectorUsingDC", show); }
void BLKSHDShowVectorUsingDC(IDrawViewComponent*, HDC, bool show) { Record("BLKSHDShowVectorUsingDC", show); }
