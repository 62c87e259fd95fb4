/*
 * Exposes bitmap tracing to bindings under fixed names: one property that says whether the
 * selection can be traced, and commands that trace the active document. The constructor queues a
 * callback that fills the property table, and InitEventMap subscribes to selection changes so that
 * the property is announced again when the selection moves. Every preset command funnels through
 * one helper with a trace type and an image type, while the automatic command takes its own path.
 * No document is stored here; each call asks for the active one.
 */
#include "dockers/TraceBitmap/TraceBitmapSource.h"

#include "AppFrameWork/BitmapLinks/BitmapLinks.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Vector/Vectorization.h"
#include "WindowSkin/WaitCursor.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/MemberProperties.h"

namespace {

// Nothing else in this file refers to this static object. Its construction is what ties the data
// source to the Frame context name, so it is not a leftover.
DataSourceFactory<WTraceBitmapDataSource> s_wTraceBitmapDataSourceFactory(DataContextNames::Frame);

using namespace Vectorization;

// The document is looked up on every call, so a command acts on whichever document is active when
// it runs.
void Trace(ETraceType type, EInputImageType input) { Vectorize(GetActiveDocument(), type, input, true); }

}  // namespace

WTraceBitmapDataSource::WTraceBitmapDataSource() : AppEventListener(true) {
    // The lambda runs later than this line and holds a plain this pointer, so it must be called
    // while the object is alive.
    AddPostConstructCallback([this] {
        using Self = WTraceBitmapDataSource;
        auto& table = Table();
        // OnSelectionChange announces the property by this same string; change one without the
        // other and bindings miss the update.
        AddMemberProperty(table, this, L"CanTraceBitmap", &Self::GetCanTraceBitmap);
        // A new preset needs a row here and a method of the same signature, taking and returning
        // nothing.
        const struct {
            const wchar_t* name;
            void (Self::*command)();
        } commands[] = {
            {L"TraceBitmapAuto", &Self::TraceBitmapAuto},
            {L"TraceBitmapTechnical", &Self::TraceBitmapTechnical},
            {L"TraceBitmapLineDrawing", &Self::TraceBitmapLineDrawing},
            {L"TraceBitmapLineArt", &Self::TraceBitmapLineArt},
            {L"TraceBitmapLogo", &Self::TraceBitmapLogo},
            {L"TraceBitmapDetailedLogo", &Self::TraceBitmapDetailedLogo},
            {L"TraceBitmapClipart", &Self::TraceBitmapClipart},
            {L"TraceBitmapLowQualityImage", &Self::TraceBitmapLowQualityImage},
            {L"TraceBitmapHighQualityImage", &Self::TraceBitmapHighQualityImage},
        };
        for (const auto& c : commands) DataSourcePropertyTable::RegisterCommand(table, c.name, this, c.command);
    });
}

void WTraceBitmapDataSource::InitEventMap() {
    EventRegister0<WTraceBitmapDataSource>::Create(*this, L"SelectionChange", this,
                                                   &WTraceBitmapDataSource::OnSelectionChange);
}

// Without a document the info stays null and the answer is 0. Two selected bitmaps also give 0,
// because the count must be exactly one. The external bitmap test takes no arguments, so it comes
// last, once the selection is known to be a single bitmap.
int WTraceBitmapDataSource::GetCanTraceBitmap() {
    WQZDoc* document = GetActiveDocument();
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    if (!info || info->GetSelectedCount() != 1 || !info->AnySelectedIsBitmap()) return 0;
    return IsSingleSelectedExternalBitmap() ? 0 : 1;
}

// QuickTrace gets neither a trace type nor an image type, and the wait cursor is set and reset
// around it here, unlike in the preset commands.
void WTraceBitmapDataSource::TraceBitmapAuto() {
    UICUR_SetWaitCursor(nullptr);
    QuickTrace(GetActiveDocument());
    UICUR_ResetWaitCursor(nullptr);
}

// The two presets for technical and line drawings trace centerlines; the six below them trace
// outlines.
void WTraceBitmapDataSource::TraceBitmapTechnical() { Trace(kCenterlineTrace, kTechnicalIllustration); }
void WTraceBitmapDataSource::TraceBitmapLineDrawing() { Trace(kCenterlineTrace, kLineDrawing); }
void WTraceBitmapDataSource::TraceBitmapLineArt() { Trace(kOutlineTrace, kLineArt); }
void WTraceBitmapDataSource::TraceBitmapLogo() { Trace(kOutlineTrace, kLogo); }
void WTraceBitmapDataSource::TraceBitmapDetailedLogo() { Trace(kOutlineTrace, kDetailedLogo); }
void WTraceBitmapDataSource::TraceBitmapClipart() { Trace(kOutlineTrace, kClipart); }
void WTraceBitmapDataSource::TraceBitmapLowQualityImage() { Trace(kOutlineTrace, kLowQualityImage); }
void WTraceBitmapDataSource::TraceBitmapHighQualityImage() { Trace(kOutlineTrace, kHighQualityImage); }
