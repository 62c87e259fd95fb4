// The modal colour selector: a dialog that starts on a colour, compares
// against a reference colour and answers the colour the user chose.
// Headless, the dialog takes the next queued answer: "answer text <colour>"
// or "answer menu <colour>" (any form of Colour/ColourText.h) chooses that
// colour, "answer ok" keeps
// the start colour, anything else (or no answer, or a colour text that is
// none of the forms) cancels.
#pragma once

#include <memory>

#include "Colour/ColorSpec.h"

namespace colorUI {

class IModalColorSelector {
public:
    virtual ~IModalColorSelector() = default;
    // A selector for the dialog of that user-interface identifier; null
    // when it cannot be made.
    static std::unique_ptr<IModalColorSelector> Create(const QvoString& dialogId);

    virtual void SetColor(const CLR_COLORSPEC& colour) = 0;
    virtual void SetReferenceColor(const CLR_COLORSPEC& colour) = 0;
    // How the dialog shows its models (3: every model the document may use).
    virtual void SetMode(int mode) = 0;
    // 0 when the user chose a colour; any other value when cancelled.
    virtual int DoModal() = 0;
    // The chosen colour after a run that answered 0; the start colour before.
    virtual CLR_COLORSPEC GetColor() const = 0;
    virtual CLR_COLORSPEC GetReferenceColor() const = 0;
    virtual int GetMode() const = 0;
};

// The dialog's identifier every caller that picks one colour uses.
inline constexpr wchar_t kColorSelectorDialogId[] = L"e36af7eb-0876-ba91-4380-715c27cc22c3";

}  // namespace colorUI
