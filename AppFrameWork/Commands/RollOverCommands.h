// The roll-over commands handed to the tool libraries: editing the selected
// roll-over state by state, each start and finish one undo step.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

class IQZRollOverCommands {
public:
    virtual ~IQZRollOverCommands() = default;
    // The selected roll-over opens for editing.
    virtual void StartEdit(CDrawlibDoc* document) = 0;
    // The edited roll-over closes, fitted to its contents, showing state 1.
    virtual void FinishEdit(CDrawlibDoc* document) = 0;
    // The objects go into the roll-over's state (1 normal, 2 over, 3 down)
    // where they are drawn, as one step; false, with the selection as it
    // was, when they cannot.
    virtual bool PlaceInState(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects,
                              const WNodeHandle& rollover, int state) = 0;
};

class CDrawRolloverCommands final : public IQZRollOverCommands {
public:
    void StartEdit(CDrawlibDoc* document) override;
    void FinishEdit(CDrawlibDoc* document) override;
    bool PlaceInState(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects, const WNodeHandle& rollover,
                      int state) override;
};
