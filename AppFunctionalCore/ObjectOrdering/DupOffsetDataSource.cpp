/*
 * Serves the horizontal and vertical duplicate offsets, keeps them within limits and duplicates
 * the selection by them. Offset and SetOffset work on the served document, or on the defaults of
 * new documents when there is none. The cached pair is separate storage that does not reach
 * either. A selection change only announces DuplicateEnabled, whose getter then examines the
 * selection afresh.
 */
#include "AppFunctionalCore/ObjectOrdering/DupOffsetDataSource.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NudgeSettings.h"
#include "Math/Rounding.h"
#include "datasources/MemberProperties.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/ServedDocument.h"

namespace {

// One character that is neither white space nor a control character is enough. Empty text, or text
// of only spaces and line ends, gives false.
bool HasPrintableCharacters(const QvoString& text) {
    const std::wstring_view chars = text.view();
    return std::any_of(chars.begin(), chars.end(), [](wchar_t c) { return !std::iswspace(c) && !std::iswcntrl(c); });
}

// Null when there is no active view or it is of another class.
WQZView* ActiveViewOf(WQZDoc& document) { return dynamic_cast<WQZView*>(document.GetActiveView()); }

}  // namespace

WDupOffsetDataSource::WDupOffsetDataSource() : AppEventListener(true) {
    AddPostConstructCallback([this] {
        using Self = WDupOffsetDataSource;
        auto& table = Table();
        AddMemberProperty(table, this, L"DupOffsetX", &Self::GetDupOffsetX, &Self::SetDupOffsetX);
        AddMemberProperty(table, this, L"DupOffsetY", &Self::GetDupOffsetY, &Self::SetDupOffsetY);
        AddMemberProperty(table, this, L"CachedDupOffsetX", &Self::GetCachedX, &Self::SetCachedX);
        AddMemberProperty(table, this, L"CachedDupOffsetY", &Self::GetCachedY, &Self::SetCachedY);
        AddMemberProperty(table, this, L"DuplicateEnabled", &Self::GetDuplicateEnabled);
        // Both axes share the same limits, so the X and Y entries use the same two getters.
        AddMemberProperty(table, this, L"MinDupOffsetX", &Self::GetMin);
        AddMemberProperty(table, this, L"MaxDupOffsetX", &Self::GetMax);
        AddMemberProperty(table, this, L"MinDupOffsetY", &Self::GetMin);
        AddMemberProperty(table, this, L"MaxDupOffsetY", &Self::GetMax);
        DataSourcePropertyTable::RegisterCommand(table, L"OnDuplicateEx", this, &Self::OnDuplicateEx);
    });
}

void WDupOffsetDataSource::InitEventMap() {
    EventRegister0<WDupOffsetDataSource>::Create(*this, L"SelectionChange", this,
                                                 &WDupOffsetDataSource::OnSelectionChange);
}

WQZDoc* WDupOffsetDataSource::Document() const { return ServedDocument(*this); }

// SetOffset compares new values with this result, so both must choose between document and
// defaults in the same way.
double WDupOffsetDataSource::Offset(bool x) {
    WQZDoc* document = Document();
    const CDocPrefs& prefs = document ? document->GetDocPrefs() : NewDocumentPrefs::GetDefaultDocPrefs();
    return x ? prefs.GetDuplicateOffsetX() : prefs.GetDuplicateOffsetY();
}

double WDupOffsetDataSource::GetDupOffsetX() { return Offset(true); }
double WDupOffsetDataSource::GetDupOffsetY() { return Offset(false); }
void WDupOffsetDataSource::SetDupOffsetX(const double& value) { SetOffset(true, value); }
void WDupOffsetDataSource::SetDupOffsetY(const double& value) { SetOffset(false, value); }

void WDupOffsetDataSource::SetOffset(bool x, double value) {
    // An unbounded or undefined value would not fit the 32-bit setting.
    if (std::isnan(value)) return;
    // Clamping comes before rounding so the result fits an int: 1e12 becomes 152400000. Halves go
    // away from zero, so 2.5 gives 3 and -2.5 gives -3.
    const int units = Math::RoundHalfAway(std::clamp(value, kMinOffset, kMaxOffset));
    // The comparison is made on the rounded value, so 3.2 over a stored 3 makes no undoable step
    // and no notification.
    if (units == static_cast<int>(Offset(x))) return;
    if (WQZDoc* document = Document()) {
        if (WQZView* view = ActiveViewOf(*document)) view->OnSmartDupUnselect();
        // The current settings are read whole and one offset replaced, so the other offset and the
        // remaining nudge settings keep their values.
        NudgeSettings settings = GetCurrentNudgeSettings(*document);
        (x ? settings.duplicateOffsetX : settings.duplicateOffsetY) = units;
        SetDocumentNudgeSettings(document, settings);
    } else {
        CDocPrefs& defaults = NewDocumentPrefs::GetDefaultDocPrefs();
        x ? defaults.SetDefaultDuplicateOffsetX(units) : defaults.SetDefaultDuplicateOffsetY(units);
    }
    NotifyPropertyChanged(x ? L"DupOffsetX" : L"DupOffsetY");
}

// Kept as given, without the rounding and limits of SetOffset.
void WDupOffsetDataSource::SetCachedX(const double& value) {
    m_cachedX = value;
    NotifyPropertyChanged(L"CachedDupOffsetX");
}

void WDupOffsetDataSource::SetCachedY(const double& value) {
    m_cachedY = value;
    NotifyPropertyChanged(L"CachedDupOffsetY");
}

bool WDupOffsetDataSource::CanDuplicateSelection() {
    WQZDoc* document = Document();
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    // Information is non-null only when a document was found, so the tests after it may use the
    // document.
    if (!info || !ActiveViewOf(*document) || info->GetSelectedCount() < 1) return false;
    // The text test covers a single selected object only; two texts without printable characters
    // still pass it.
    if (info->GetSelectedCount() == 1) {
        const NodeData* data = document->GetDrawModel()->GetData(info->GetFirstSelected());
        if (data && data->objectType == OBJ_ARTISTIC_TEXT && !HasPrintableCharacters(data->geometry.text.get().text))
            return false;
    }
    return !info->AnySelectedIsSymmetryLine();
}

void WDupOffsetDataSource::OnDuplicateEx() { DuplicateSelection(Document()); }

// Works on the document passed in and on its own preferences, without falling back to the defaults
// of new documents.
bool WDupOffsetDataSource::DuplicateSelection(WQZDoc* document) {
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    if (!info || info->GetFirstSelected().IsNull()) return false;
    const CDocPrefs& prefs = document->GetDocPrefs();
    double dx = prefs.GetDuplicateOffsetX(), dy = prefs.GetDuplicateOffsetY();
    // On a projected plane the offset runs along the plane's axes.
    WQZView* view = ActiveViewOf(*document);
    // With no view, no plane or a plane that is not in effect, the offsets are used unmapped.
    if (const DrawingPlane* plane = view ? view->GetDrawingPlane() : nullptr; plane && plane->Works()) {
        const MATRIX m = plane->GetMatrix();
        // Both results are computed before dx and dy change, because each needs the two original
        // offsets. Fractions are then cut toward zero: 10.9 gives 10 and -10.9 gives -10.
        const double x = m.VectorX(dx, dy), y = m.VectorY(dx, dy);
        dx = std::trunc(x), dy = std::trunc(y);
    }
    return DocumentEdits::DuplicateBy(*document, static_cast<int>(dx), static_cast<int>(dy));
}
