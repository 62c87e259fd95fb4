// The engine's questions about links between objects: effect link groups
// with their controls and dependents, and clones with their masters.
#pragma once

#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

bool LNKIsLinkGroup(CDrawlibDoc* document, const WNodeHandle& node);
// A link group of one effect kind.
bool LNKIsLinkGroupOfKind(CDrawlibDoc* document, const WNodeHandle& node, LinkRecord::Kind kind);
bool LNKIsBlendLinkGroup(CDrawlibDoc* document, const WNodeHandle& node);
bool LNKIsContourLinkGroup(CDrawlibDoc* document, const WNodeHandle& node);
bool LNKIsExtrudeLinkGroup(CDrawlibDoc* document, const WNodeHandle& node);
bool LNKIsShadowLinkGroup(CDrawlibDoc* document, const WNodeHandle& node);
bool LNKIsBevelLinkGroup(CDrawlibDoc* document, const WNodeHandle& node);
// An object that some link group of the document names as a control.
bool LNKIsLinkControl(CDrawlibDoc* document, const WNodeHandle& node);
// A clone (an object showing another's content) and a clone's master.
bool LNKIsClone(CDrawlibDoc* document, const WNodeHandle& node);
bool LNKIsCloneMaster(CDrawlibDoc* document, const WNodeHandle& node);
std::vector<WNodeHandle> LNKGetCloneDependents(CDrawlibDoc* document, const WNodeHandle& master);
