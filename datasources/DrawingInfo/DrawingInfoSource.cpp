/*
 * Serves the active document's object counts as read-only int properties. Each getter goes through
 * Statistics() to the current document, so no count is stored here and a change of document needs
 * no reset. A selection change announces all the counts at once, and readers then fetch them again
 * through the getters.
 */
#include "datasources/DrawingInfo/DrawingInfoSource.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<DrawingInfoDS> s_drawingInfoDSFactory(DataContextNames::Frame);

// These names must match the ones registered in BuildTable; a count missing here would not be
// announced when the selection changes.
constexpr const wchar_t* kCounts = L"NumObjects,NumObjectsThisPage,NumTextObjects,NumLockedObjects,NumHiddenObjects";

// The properties are signed ints, so a count such as 0x80000000 is held at 0x7fffffff instead of
// turning negative in the cast.
int Clamped(unsigned count) { return count > 0x7fffffffu ? 0x7fffffff : static_cast<int>(count); }

}  // namespace

DrawingInfoDS::DrawingInfoDS() : AppEventListener(true) {
    // The table is filled from a post-construct callback rather than in the constructor body.
    AddPostConstructCallback([this] { BuildTable(); });
}

void DrawingInfoDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    AddIntGetter(table, this, L"NumObjects", &DrawingInfoDS::GetNumObjects);
    AddIntGetter(table, this, L"NumObjectsThisPage", &DrawingInfoDS::GetNumObjectsThisPage);
    AddIntGetter(table, this, L"NumTextObjects", &DrawingInfoDS::GetNumTextObjects);
    AddIntGetter(table, this, L"NumLockedObjects", &DrawingInfoDS::GetNumLockedObjects);
    AddIntGetter(table, this, L"NumHiddenObjects", &DrawingInfoDS::GetNumHiddenObjects);
}

void DrawingInfoDS::InitEventMap() {
    EventRegister0<DrawingInfoDS>::Create(*this, L"SelectionChange", this, &DrawingInfoDS::OnSelectionChange);
}

void DrawingInfoDS::OnSelectionChange() { NotifyPropertyChanged(kCounts); }

const WDrawingInfo* DrawingInfoDS::Statistics() {
    const WQZDoc* document = GetActiveDocument();
    // Null stands for no active document, and each getter turns it into a count of 0.
    return document ? document->GetDrawingInfo() : nullptr;
}

int DrawingInfoDS::GetNumObjects() {
    const WDrawingInfo* info = Statistics();
    return info ? Clamped(info->GetNumObjects()) : 0;
}

int DrawingInfoDS::GetNumObjectsThisPage() {
    const WDrawingInfo* info = Statistics();
    return info ? Clamped(info->GetNumObjectsThisPage()) : 0;
}

int DrawingInfoDS::GetNumTextObjects() {
    const WDrawingInfo* info = Statistics();
    return info ? info->GetNumTextObjects() : 0;
}

int DrawingInfoDS::GetNumLockedObjects() {
    const WDrawingInfo* info = Statistics();
    return info ? info->GetNumLockedObjects() : 0;
}

int DrawingInfoDS::GetNumHiddenObjects() {
    const WDrawingInfo* info = Statistics();
    return info ? Clamped(info->GetNumHiddenObjects()) : 0;
}
