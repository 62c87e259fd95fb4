// The modal colour selector: a dialog showing a colour (and a second one to
// compare with) that answers the colour the user chose. Headless, the
// dialog takes the queued "answer text <colour>" (any colour text form);
// any other answer, or none, cancels.
#pragma once

#include <memory>

#include "Colour/ColorSpec.h"

namespace colorUI {

class IModalColorSelector {
public:
    virtual ~IModalColorSelector() = default;
    // Null when the dialog cannot be made.
    static std::unique_ptr<IModalColorSelector> Create(const QvoString& dialogId);

    virtual void SetColor(const CLR_COLORSPEC& colour) = 0;
    virtual void SetSecondColor(const CLR_COLORSPEC& colour) = 0;
    // The library's option value, passed through.
    virtual void SetOption(int option) = 0;
    // 0 when the user chose a colour, 1 when the dialog was cancelled.
    virtual int RunModal() = 0;
    virtual CLR_COLORSPEC GetColor() const = 0;
};

}  // namespace colorUI
