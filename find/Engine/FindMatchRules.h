// Rules the matcher's group tests share (internal to the find engine).
#pragma once

#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/EffectRecords.h"
#include "find/Criteria/FindInfoGroups.h"

class CDrawlibDoc;
class CFindInfo;
class CFRWFindPage;
class WNodeHandle;
struct Fill;

namespace FindMatcher {

// ResolveTarget on a live node's content; `data` becomes the target's.
WNodeHandle ResolveTarget(const WNodeHandle& node, const NodeData*& data);
// The groups' tests on a node's content already looked up.
bool MatchObjectKind(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node, const NodeData& data);
bool MatchFill(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node, const NodeData& data);
bool MatchOutline(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node, const NodeData& data);
bool MatchNameOrStyle(const CFindInfo& record, const WNodeHandle& node, const NodeData& data);
bool MatchEffects(const CFindInfo& record, const WNodeHandle& node, const NodeData& data);

// Shapes carry a fill and an outline; groups, link groups and symbols not.
bool HasFillAndOutline(const NodeData& data);
bool IsMeshObject(const NodeData& data);
// A bitmap's depth: 1, 4 (a 16-entry palette), 8, 24 or 32 bits; 0 for
// anything else.
int BitsPerPixel(const NodeData& data);
// A replace that reaches into bitmaps tests a bitmap's colours whatever the
// criteria say; one that does not leaves bitmaps out.
bool BitmapColourRule(const CFRWFindPage& engine, const NodeData& data);
bool BitmapsLeftOut(const CFRWFindPage& engine, const NodeData& data);
// The six distortion flags of an object's distortions.
FindCriteria::DistortionCriteria DistortionFlags(const std::vector<DistortionRecord>& distortions);
// The open document holding the node; null when none does.
CDrawlibDoc* DocumentOf(const WNodeHandle& node);
// 0 when the two fills are the same fill (the two two-colour forms are one
// kind); otherwise the order of their kinds, or 1.
int CompareFills(const Fill* first, const Fill* second);

}  // namespace FindMatcher
