/*
 * Defines the settings of snapping and its guides with their keys and defaults, and reads or
 * writes document settings for a given document. A document's store may differ from the one a
 * preference object uses, so DocumentValue and SetDocumentValue compare the two before they choose
 * where to go. CarryOverOldMargins builds on both to move the single margins into the X and Y
 * pairs.
 */
#include "snapping/SnappingPreferences.h"

#include "AppFrameWork/QZDoc2/DocGenericPrefs.h"
#include "CommonUtil/MeasurementSystem.h"
#include "Math/Units.h"

namespace QZPrefs::Gravity {
namespace {
constexpr const wchar_t* kSection = L"Options - Gravity";
constexpr Transient::CPenStyle::PenPattern Pattern(int value) { return static_cast<Transient::CPenStyle::PenPattern>(value); }
// The cast drops any fraction of a unit. CarryOverOldMargins compares with these same constants to
// tell a changed margin from an untouched one, so the defaults below and the calls there must stay
// in step.
constexpr long kFifthOfAnInch = static_cast<long>(kInternalUnitsPerInch / 5);
constexpr long kFiveMillimetres = static_cast<long>(kInternalUnitsPerMillimetre * 5);
}  // namespace

CAppPrefObject<bool> SnapToPage(kSection, L"SnapToPage", false);
CAppPrefObject<bool> AlignmentGuides(kSection, L"Alignment Guides", false);
CAppPrefObject<bool> SnapEdgesToCenter(kSection, L"Alignment Guides Snap Edges to Center", true);
CAppPrefObject<bool> SnapEdgesToEdges(kSection, L"Alignment Guides Snap Edges to Edges", true);
CAppPrefObject<bool> UseMargins(kSection, L"Alignment Guides Use Margins", false);
CAppPrefObject<bool> SnapToMarginsOnly(kSection, L"Alignment Guides Snap to Margins Only", true);
CAppPrefObject<bool> CollapsePropertySections(kSection, L"CollapsePropertySections", false);
CAppPrefObject<CLR_COLORSPEC> GuidesColor(kSection, L"Alignment Guides Color", MakeRgbColorSpec(223, 215, 251));
CAppPrefObject<bool> UseInsideMarginsX(kSection, L"Alignment Guides Use Inside Margins X", false);
CAppPrefObject<bool> UseOutsideMarginsX(kSection, L"Alignment Guides Use Outside Margins X", true);
CAppPrefObject<bool> UseInsideMarginsY(kSection, L"Alignment Guides Use Inside Margins Y", false);
CAppPrefObject<bool> UseOutsideMarginsY(kSection, L"Alignment Guides Use Outside Margins Y", true);
CAppPrefObject<bool> SnapToGroupChild(kSection, L"Alignment Guides Snap to Group Child", false);
CAppPrefObject<bool> IntelligentDimensioning(kSection, L"Intelligent Dimensioning", true);
CAppPrefObject<bool> IntelligentSpacing(kSection, L"Intelligent Spacing", true);
CAppPrefObject<Transient::CPenStyle::PenPattern> LineType(kSection, L"LineType", Pattern(2));
CAppPrefObject<Transient::CPenStyle::PenPattern> MarginType(kSection, L"MarginType", Pattern(2));
CAppPrefObject<CLR_COLORSPEC> MarginsColor(kSection, L"Alignment Guides Margins Color", MakeRgbColorSpec(255, 176, 98));
CDocPrefObject<bool> MarginsLockRatio(kSection, L"Alignment Guides Margins Lock Ratio", true);
CAppPrefObject<Transient::CPenStyle::PenPattern> DynamicGuidesLineType(kSection, L"DynamicGuidesLineType", Pattern(2));
CAppPrefObject<CLR_COLORSPEC> DynamicGuidesColor(kSection, L"DynamicGuidesColor", MakeRgbColorSpec(102, 153, 255));
CAppPrefObject<bool> GenerateParallelGuides(kSection, L"Generate Parallel Guides", true);
CDocPrefObject<long> MarginsInch(kSection, L"Alignment Guides Margins - i", kFifthOfAnInch);
CDocPrefObject<long> MarginsMetric(kSection, L"Alignment Guides Margins - m", kFiveMillimetres);
CDocPrefObject<long> MarginsXInch(kSection, L"Alignment Guides Margins X - i", kFifthOfAnInch);
CDocPrefObject<long> MarginsXMetric(kSection, L"Alignment Guides Margins X - m", kFiveMillimetres);
CDocPrefObject<long> MarginsYInch(kSection, L"Alignment Guides Margins Y - i", kFifthOfAnInch);
CDocPrefObject<long> MarginsYMetric(kSection, L"Alignment Guides Margins Y - m", kFiveMillimetres);
}  // namespace QZPrefs::Gravity

namespace QZPrefs::Gravity {

// The measurement system is asked on each call, so a reference should not be kept across a change
// of system. Under metric units x = true gives MarginsXMetric; otherwise x = false gives
// MarginsYInch.
CDocPrefObject<long>& MarginPreference(bool x) {
    const bool metric = IsRunningMetricSystem();
    if (x) return metric ? MarginsXMetric : MarginsXInch;
    return metric ? MarginsYMetric : MarginsYInch;
}

// The document's entry counts only if it exists; without one the preference object's value is
// returned, so such a document follows later changes of that value.
template <typename T>
T DocumentValue(CDrawlibDoc* document, CDocPrefObject<T>& preference) {
    QvoPref::GenericPrefs& store = DocumentPrefStore(document);
    if (&store == preference.GetStore() || !store.FindEntry(preference.GetKey())) return preference.GetValue();
    return QvoPref::CPrefStore::Get<T>(store, preference.GetKey(), nullptr, preference.GetValue());
}

// If both stores are the same, the change goes through the object itself; otherwise the document's
// store is written and the object's value stays as it is.
template <typename T>
void SetDocumentValue(CDrawlibDoc* document, CDocPrefObject<T>& preference, const T& value) {
    QvoPref::GenericPrefs& store = DocumentPrefStore(document);
    if (&store == preference.GetStore()) preference.SetValue(value);
    else QvoPref::CPrefStore::Set<T>(store, preference.GetKey(), value);
}

// The template bodies are in this source file alone, so a further value type needs its own
// instantiation here, or other files that use it fail to link.
template long DocumentValue(CDrawlibDoc*, CDocPrefObject<long>&);
template bool DocumentValue(CDrawlibDoc*, CDocPrefObject<bool>&);
template void SetDocumentValue(CDrawlibDoc*, CDocPrefObject<long>&, const long&);
template void SetDocumentValue(CDrawlibDoc*, CDocPrefObject<bool>&, const bool&);

}  // namespace QZPrefs::Gravity

namespace QZPrefs::Gravity {

void CarryOverOldMargins(CDrawlibDoc* document) {
    // Each older setting goes to its own pair, under either measurement
    // system, so that no user's margin is lost to the system in use.
    auto carry = [document](CDocPrefObject<long>& old, long defaultValue, CDocPrefObject<long>& x, CDocPrefObject<long>& y) {
        const long value = DocumentValue(document, old);
        // The mark makes the move happen once. A changed margin of 1000 is written to X and Y and
        // then replaced by 2147483647, and the next call returns here, so X and Y values set apart
        // in the meantime are not overwritten.
        if (value == kMarginCarriedOver) return;
        if (value != defaultValue) {
            SetDocumentValue(document, x, value);
            SetDocumentValue(document, y, value);
        }
        // An unchanged margin is marked too, though its X and Y are left alone.
        SetDocumentValue(document, old, kMarginCarriedOver);
    };
    carry(MarginsMetric, kFiveMillimetres, MarginsXMetric, MarginsYMetric);
    carry(MarginsInch, kFifthOfAnInch, MarginsXInch, MarginsYInch);
}

}  // namespace QZPrefs::Gravity
