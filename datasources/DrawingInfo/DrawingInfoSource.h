// The data source of the drawing statistics: five object counts of the
// active document, read fresh from its drawing information at every read
// and announced again when the selection changes.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"

class WDrawingInfo;

class DrawingInfoDS : public DataSource<DrawingInfoDS>, public AppEventListener {
public:
    DrawingInfoDS();

    int GetNumObjects();
    int GetNumObjectsThisPage();
    int GetNumTextObjects();
    int GetNumLockedObjects();
    int GetNumHiddenObjects();

private:
    void InitEventMap() override;
    void BuildTable();
    void OnSelectionChange();
    // The served document's statistics, brought up to date; null without one.
    static const WDrawingInfo* Statistics();
};
