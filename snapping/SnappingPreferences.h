// Settings of snapping, alignment guides and dynamic guides
// (section "Options - Gravity").
#pragma once

#include "Preferences/ColorSpecConversion.h"
#include "Preferences/PrefObject.h"
#include "StateMachine/Transient/CPenStyle.h"

class CDrawlibDoc;

namespace QZPrefs::Gravity {
extern CAppPrefObject<bool> SnapToPage;
extern CAppPrefObject<bool> AlignmentGuides;
extern CAppPrefObject<bool> SnapEdgesToCenter;
extern CAppPrefObject<bool> SnapEdgesToEdges;
extern CAppPrefObject<bool> UseMargins;
extern CAppPrefObject<bool> SnapToMarginsOnly;
extern CAppPrefObject<bool> CollapsePropertySections;
extern CAppPrefObject<CLR_COLORSPEC> GuidesColor;
extern CAppPrefObject<bool> UseInsideMarginsX;
extern CAppPrefObject<bool> UseOutsideMarginsX;
extern CAppPrefObject<bool> UseInsideMarginsY;
extern CAppPrefObject<bool> UseOutsideMarginsY;
extern CAppPrefObject<bool> SnapToGroupChild;
extern CAppPrefObject<bool> IntelligentDimensioning;
extern CAppPrefObject<bool> IntelligentSpacing;
extern CAppPrefObject<Transient::CPenStyle::PenPattern> LineType;
extern CAppPrefObject<Transient::CPenStyle::PenPattern> MarginType;
extern CAppPrefObject<CLR_COLORSPEC> MarginsColor;
extern CDocPrefObject<bool> MarginsLockRatio;
extern CAppPrefObject<Transient::CPenStyle::PenPattern> DynamicGuidesLineType;
extern CAppPrefObject<CLR_COLORSPEC> DynamicGuidesColor;
// Guides parallel to the segment snapped to, through the drag's start.
extern CAppPrefObject<bool> GenerateParallelGuides;
// Margins in internal units; the "m" one serves under metric units, the
// "i" one otherwise.
extern CDocPrefObject<long> MarginsInch;
extern CDocPrefObject<long> MarginsMetric;
extern CDocPrefObject<long> MarginsXInch;
extern CDocPrefObject<long> MarginsXMetric;
extern CDocPrefObject<long> MarginsYInch;
extern CDocPrefObject<long> MarginsYMetric;

// The margin preference, X or Y, the measurement system chooses.
CDocPrefObject<long>& MarginPreference(bool x);
// The older single margin settings ("Alignment Guides Margins - m" and
// "- i") hold this once taken into the X and Y pairs.
inline constexpr long kMarginCarriedOver = 2147483647;
// Takes a changed older margin of the document (or of the defaults without
// one) into both margins of its pair, once.
void CarryOverOldMargins(CDrawlibDoc* document);
// A document preference's value in the document's own store (the object's
// own store without a document), and a change of it there.
template <typename T>
T DocumentValue(CDrawlibDoc* document, CDocPrefObject<T>& preference);
template <typename T>
void SetDocumentValue(CDrawlibDoc* document, CDocPrefObject<T>& preference, const T& value);
}  // namespace QZPrefs::Gravity
