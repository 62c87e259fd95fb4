/*
 * Reads and changes the overprint flag of the selection's fills or outlines. The query narrows the
 * selection to objects that draw the part, so an object without a fill neither enables the fill
 * switch nor holds it off. Reading goes straight to the model's node flags, while a change goes
 * through a logged engine transaction.
 */
#include "AppFrameWork/DocCommands/Overprint.h"

#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/TypedLoggers.h"

namespace Overprint {

namespace {

unsigned FlagOf(Part part) { return part == Part::Fill ? NODE_OVERPRINT_FILL : NODE_OVERPRINT_OUTLINE; }

bool HasPartDrawn(const NodeData& data, Part part) { return DrawsOverprintPart(data, part == Part::Fill); }

std::vector<WNodeHandle> Candidates(const CDrawModel& model, Part part) {
    std::vector<WNodeHandle> nodes;
    for (const WNodeHandle& node : model.GetSelection())
        if (const NodeData* data = model.GetData(node); data && HasPartDrawn(*data, part)) nodes.push_back(node);
    return nodes;
}

}  // namespace

unsigned GetState(const CDrawModel& model, Part part) {
    const std::vector<WNodeHandle> nodes = Candidates(model, part);
    // Must come before the loop, which would find no counterexample in an empty list and report
    // kOn.
    if (nodes.empty()) return kNone;
    for (const WNodeHandle& node : nodes)
        if (!(model.GetData(node)->flags & FlagOf(part))) return kSettable;
    // Two filled objects with one flagged have already returned 2 above; both flagged give 2 | 4 =
    // 6.
    return kSettable | kOn;
}

bool Set(CDrawlibDoc& document, Part part, bool on) {
    // The engine's overprint step sets the part of every selected object that draws it.
    return (part == Part::Fill ? LogFillOverprintTransaction(&document, on ? 1 : 0)
                               : LogOutlineOverprintTransaction(&document, on ? 1 : 0)) != 0;
}

}  // namespace Overprint
