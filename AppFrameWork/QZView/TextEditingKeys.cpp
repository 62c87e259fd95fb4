/*
 * Sorts window messages and command numbers into those the on-canvas text editor takes itself and
 * those left to others, going by the message number and, for key messages, by the virtual key in
 * wParam. It also tells from live key state and pointer flags whether the editor's modifier is
 * held.
 */
#include "AppFrameWork/QZView/TextEditingKeys.h"

#include "DocEngine/DrawAppInterface.h"
#include "Win32/Environment.h"

namespace {

constexpr uint32_t kInputLanguageChanged = 81, kKeyDown = 256, kKeyUp = 257, kCharacter = 258;
constexpr uint32_t kImeNotify = 642, kImeCharacter = 646, kImeKeyDown = 656;
constexpr int kShift = 16, kAlt = 18;
constexpr unsigned kAltFlag = 32;

bool EditingKey(uint64_t key) {
    switch (key) {
    case 8:                                        // Backspace
    case 33: case 34: case 35: case 36:            // Page Up, Page Down, End, Home
    case 37: case 38: case 39: case 40:            // the arrows
    case 45: case 46: return true;                 // Insert, Delete
    default: return false;
    }
}

// GetKeyState sets the top bit of its result while a key is down, which makes the value negative.
bool Held(int key) { return GetKeyState(key) < 0; }

}  // namespace

int IsTextEditingMessage(uint32_t message, uint64_t wParam, int64_t) {
    switch (message) {
    // A letter key such as A (65) gives 0 here; the character it types is claimed separately as
    // kCharacter.
    case kKeyDown: return EditingKey(wParam) ? 1 : 0;
    case kKeyUp: return wParam == kShift ? 1 : 0;
    case kInputLanguageChanged:
    case kCharacter:
    case kImeNotify:
    case kImeCharacter:
    case kImeKeyDown:
    case 42967:
    case 43046:
    case 57634:  // copy
    case 57635:  // cut
    case 57637:  // paste
        return 1;
    default: break;
    }
    if (message >= 269 && message <= 271) return 1;     // input-method composition
    if (message >= 512 && message <= 516) return 1;     // pointer moves and clicks
    if (message >= 43002 && message <= 43039) return 1; // the text commands
    return 0;
}

bool IsAltModifierDown(unsigned flags) {
    IDrawAppInterface* app = DRAWGetAppInterface();
    if (app && !app->GetConstrainPreference()) return Held(kAlt) || (flags & kAltFlag) != 0;
    return Held(kShift);
}
