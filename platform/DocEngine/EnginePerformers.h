// The performers of the typed transactions whose change the engine makes
// itself: locks, overprint, stacking order, internet links, replacement,
// copies to a layer, clone reverts, layer edits, the page set-up, facing
// pages, bitmap inflation and roll-overs. The parameter registry starts with them.
#pragma once

#include <functional>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/TransactionParameters.h"

using PerformerSink = std::function<void(int kind, const GUID& iid, TransactionParameterHandler performer)>;
void AddEnginePerformers(const PerformerSink& add);

// Whether an object draws the part that overprint sets (fill or outline).
bool DrawsOverprintPart(const NodeData& data, bool fill);
// A lock the user set (internal locks of effect parts are not the user's).
bool IsUserLocked(const NodeData& data);
