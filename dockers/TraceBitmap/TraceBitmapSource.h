// The data source of the bitmap tracing entries: whether the selection can
// be traced, and one command per tracing preset.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"

class WTraceBitmapDataSource : public AppEventListener, public DataSource<WTraceBitmapDataSource> {
public:
    WTraceBitmapDataSource();
    void InitEventMap() override;

    // One embedded bitmap, alone in the active document's selection.
    int GetCanTraceBitmap();

    void TraceBitmapAuto();
    void TraceBitmapTechnical();
    void TraceBitmapLineDrawing();
    void TraceBitmapLineArt();
    void TraceBitmapLogo();
    void TraceBitmapDetailedLogo();
    void TraceBitmapClipart();
    void TraceBitmapLowQualityImage();
    void TraceBitmapHighQualityImage();

    void OnSelectionChange() { NotifyPropertyChanged(L"CanTraceBitmap"); }
};
