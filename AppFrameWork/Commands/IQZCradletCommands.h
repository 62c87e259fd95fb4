// The container (cradlet) commands handed to the tool libraries.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

class IQZCradletCommands {
public:
    // What happens to objects dropped on a container: 0, 1 or 2, as the
    // settings store it.
    enum EDropAction : int {};
    virtual ~IQZCradletCommands() = default;

    // The objects go into `target`, or into the first selected object
    // without one (one undo step); they keep where they are drawn.
    virtual void PlaceInside(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects, const WNodeHandle* target) = 0;
    // Which container objects dropped on `hit` go into: 1 with `out` set,
    // -1 refused, -3 nothing hit.
    virtual int GetPlaceInsideTarget(CDrawlibDoc* document, WNodeHandle& out, const WNodeHandle* hit,
                                     const std::vector<WNodeHandle>& objects, bool refuseSymmetry) = 0;
    // 0 for anything but a container; else the setting for an empty
    // container or one with contents.
    virtual EDropAction GetDropAction(CDrawlibDoc* document, const WNodeHandle& object) = 0;
    // An empty container reads any stored choice but 0 as 2; one with
    // contents reads 0, 1 or 2 (another value as 1).
    virtual EDropAction GetDefaultDropAction(bool emptyContainer, bool symmetry) = 0;
    virtual void SetDefaultDropAction(bool emptyContainer, EDropAction value, bool symmetry) = 0;
    // The selection goes into the container that `container` names for it;
    // false when `container` is no container or refuses them.
    virtual bool PlaceSelectionInside(CDrawlibDoc* document, const WNodeHandle& container) = 0;
    // A shape with a closed outline becomes an empty container's frame.
    virtual bool CreateEmptyFrame(CDrawlibDoc* document, const WNodeHandle& shape) = 0;
    // Copies of the source container's contents go into `target`, where the
    // originals are drawn; an empty source makes `target` an empty frame.
    // One undo step; false when nothing was copied.
    virtual bool CopyFrame(CDrawlibDoc* document, const WNodeHandle& target, const WNodeHandle& source) = 0;
    // The container goes; its frame and contents stay as plain objects.
    virtual bool RemoveFrames(CDrawlibDoc* document, const WNodeHandle& container) = 0;
    // The selection takes the place of the container's contents, as one
    // undo step; true when a part of it was done.
    virtual bool ReplaceContents(CDrawlibDoc* document, const WNodeHandle& container) = 0;
    // Open and close an edit-contents level; false when none opened or closed.
    virtual bool StartEditContents(CDrawlibDoc* document) = 0;
    virtual bool FinishEditContents(CDrawlibDoc* document) = 0;
};
