// The data source of the container (cradlet) frame controls, on the active
// document: making an empty frame of the selected shape, taking a frame
// away, selecting a container's contents, centring, fitting, stretching or
// filling the contents in the frame (one step each), the contents lock, and
// whether contents editing can start or end.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "DocEngine/WNodeHandle.h"
#include "Framework/Events/AppEventListener.h"

class CDrawModel;
class WQZDoc;

class WCradletDataSource : public DataSource<WCradletDataSource>, public AppEventListener {
public:
    WCradletDataSource();

    // The container the placement and lock commands act on: the one selected
    // container, or the innermost one holding all of two to four selected
    // objects; null when that is no plain container (a symmetry or a
    // roll-over is none).
    static WNodeHandle TargetedContainer(const CDrawModel& model);

    int GetCreateCradletFrameEnabled();
    void CreateCradletFrameInSelected();
    int GetRemoveFrameEnabled();
    void RemoveFrameFromSelected();
    int GetSelectContentsEnabled();
    void SelectContents();
    int GetContentsToFrameEnabled();
    void CenterContents() { PlaceContents(0); }
    void FitContentsToFrame() { PlaceContents(1); }
    void StretchContentsToFrame() { PlaceContents(2); }
    void FillContentsToFrame() { PlaceContents(3); }
    // Contents editing: a level can open on the one selected container with
    // contents (not a symmetry or a roll-over, below the deepest level), and
    // the innermost open level can close unless it is a symmetry's or a
    // roll-over's.
    int GetCanEditContents();
    int GetCanStopEditContents();
    int GetLockContentsCheck();
    // The written value is not used: each write switches the lock.
    void SetLockContentsCheck(int value);

private:
    void InitEventMap() override;
    void BuildTable();
    void OnSelectionChange();
    void PlaceContents(int mode);
    // The active document's model; null without one.
    static CDrawModel* Model(WQZDoc** document = nullptr);
};
