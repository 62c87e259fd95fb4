// The container commands of the tool libraries, over the document's
// container and edit-contents operations.
#pragma once

#include "AppFrameWork/Commands/IQZCradletCommands.h"

// Implements the container commands of the tool libraries for one document at a time. It keeps no
// state of its own: each command works on the model and selection of the document it is given,
// while the default drop actions live in the preferences and need no document. A null document is
// accepted and changes nothing; the methods that return a value then answer false, 0 or the
// nothing-hit result.
class CDrawCradletCommands final : public IQZCradletCommands {
public:
    void PlaceInside(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects, const WNodeHandle* target) override;
    int GetPlaceInsideTarget(CDrawlibDoc* document, WNodeHandle& out, const WNodeHandle* hit,
                             const std::vector<WNodeHandle>& objects, bool refuseSymmetry) override;
    EDropAction GetDropAction(CDrawlibDoc* document, const WNodeHandle& object) override;
    EDropAction GetDefaultDropAction(bool emptyContainer, bool symmetry) override;
    void SetDefaultDropAction(bool emptyContainer, EDropAction value, bool symmetry) override;
    bool PlaceSelectionInside(CDrawlibDoc* document, const WNodeHandle& container) override;
    bool CopyFrame(CDrawlibDoc* document, const WNodeHandle& target, const WNodeHandle& source) override;
    bool CreateEmptyFrame(CDrawlibDoc* document, const WNodeHandle& shape) override;
    bool RemoveFrames(CDrawlibDoc* document, const WNodeHandle& container) override;
    bool ReplaceContents(CDrawlibDoc* document, const WNodeHandle& container) override;
    bool StartEditContents(CDrawlibDoc* document) override;
    bool FinishEditContents(CDrawlibDoc* document) override;
};
