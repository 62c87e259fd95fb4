/*
 * Keeps one list for the whole program of the states previewed on screen, keyed by model and
 * roll-over, without changing the document. Show adds, changes or drops an entry, and
 * StateGroupShown checks a state group against the entry of its parent.
 */
#include "DocEngine/RollOverPreview.h"

#include <algorithm>
#include <vector>

#include "DocEngine/RollOvers.h"

namespace RollOverPreview {

namespace {

struct Previewed {
    // Compared as an address only, never dereferenced here.
    const CDrawModel* model;
    WNodeHandle rollover;
    int state;
};

// Few at once: the roll-over under the pointer.
std::vector<Previewed>& All() {
    static std::vector<Previewed> previews;
    return previews;
}

auto Find(const CDrawModel& model, const WNodeHandle& rollover) {
    return std::find_if(All().begin(), All().end(),
                        [&](const Previewed& p) { return p.model == &model && p.rollover == rollover; });
}

}  // namespace

void Show(const CDrawModel& model, const WNodeHandle& rollover, int state) {
    const auto found = Find(model, rollover);
    const bool valid = state >= RO_STATE_NORMAL && state <= RO_STATE_DOWN;
    if (found != All().end()) {
        if (valid) found->state = state;
        else All().erase(found);
    } else if (valid && rollover) {
        All().push_back({&model, rollover, state});
    }
}

int Shown(const CDrawModel& model, const WNodeHandle& rollover) {
    const auto found = Find(model, rollover);
    return found != All().end() ? found->state : 0;
}

void Clear(const CDrawModel& model) {
    std::erase_if(All(), [&](const Previewed& p) { return p.model == &model; });
}

std::optional<bool> StateGroupShown(const CDrawModel& model, const WNodeHandle& node) {
    if (All().empty()) return std::nullopt;
    const int state = RO_GetMouse_StateOfThisNode(model, node);
    if (state == RO_STATE_NONE) return std::nullopt;
    const int shown = Shown(model, model.GetParent(node));
    if (!shown) return std::nullopt;
    // With state 2 previewed, the group marked 2 gives true and those marked 1 or 3 give false,
    // whichever state the document holds active.
    return state == shown;
}

}  // namespace RollOverPreview
