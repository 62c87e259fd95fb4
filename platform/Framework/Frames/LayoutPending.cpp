/*
 * Keeps one flag for all callers: MarkPending sets it, TakePending reads and clears it, so
 * repeated marks count once.
 */
#include "Framework/Frames/LayoutPending.h"

namespace Framework {

namespace {
bool& Pending() {
    static bool pending = false;
    return pending;
}
}  // namespace

void MarkPending() { Pending() = true; }

bool TakePending() {
    const bool was = Pending();
    Pending() = false;
    return was;
}

}  // namespace Framework
