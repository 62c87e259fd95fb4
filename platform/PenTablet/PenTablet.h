// Pen tablets: the tablet object created for the main frame, and the
// interface through which it reaches the application's pen handler.
#pragma once

#include <memory>

#include "Strings/QvoString.h"

namespace PenTablet {

class IPenTabletHandler {
public:
    virtual ~IPenTabletHandler() = default;
    virtual bool First() = 0;
};

class IPenTabletAppHandler {
public:
    virtual ~IPenTabletAppHandler() = default;
    // The slot holding the application's pen handler.
    virtual IPenTabletHandler** GetPenTabletHandlerSlot() = 0;
};

class IPenTablet {
public:
    virtual ~IPenTablet() = default;
    virtual const QvoString& GetTitle() const = 0;
};

// Null when no tablet service is there (failure point "CreatePenTablet").
std::unique_ptr<IPenTablet> CreatePenTablet(void* mainFrame, const QvoString& title);

}  // namespace PenTablet
