#include "AppFunctionalCore/Links/LinkCheckSignal.h"

namespace {
// Not set at first, not resetting itself.
QvoUtils::StickyEvent s_linkCheckSignal(false, false);
}  // namespace

QvoUtils::StickyEvent& LinkCheckSignal() { return s_linkCheckSignal; }
