/*
 * Moves the selected characters of the canvas text by adding to the shifts they already carry.
 * Both entry points need a running session on the same document with a non-empty selection. A
 * nudge only turns its command code into an offset and then takes the same path as any other
 * shift.
 */
#include "StateMachine/TextEditing/TextCharacterShift.h"

#include "DocEngine/DrawText.h"
#include "Math/Units.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "Tools/ToolDrawState.h"

namespace {

TextEditSession* SessionWithCharacters(const CDrawlibDoc& document) {
    TextEditSession* session = TextEditSession::Current();
    return session && &session->Document() == &document && !session->Selection().Empty() ? session : nullptr;
}

}  // namespace

bool IsCharacterSelectionEmpty(const CDrawlibDoc& document) { return !SessionWithCharacters(document); }

bool ShiftSelectedTextCharacters(CDrawlibDoc& document, double dx, double dy) {
    TextEditSession* session = SessionWithCharacters(document);
    if (!session || (dx == 0 && dy == 0)) return false;
    const double right = DocUnits::ToPoints(dx), up = DocUnits::ToPoints(dy);
    return session->Edit(L"Shift Characters", [&](TextContent& content, TextSelection& selection) {
        ChangeAttributes(content, selection.Start(), selection.End(), [&](CharAttributes& a) {
            // Added, not assigned, so repeated moves build up: two shifts of 3 points leave 6.
            a.horizontalShift += right;
            a.baselineShift += up;
        });
        return true;
    });
}

bool NudgeSelectedTextCharacters(CDrawlibDoc& document, uint32_t code) {
    const auto offset = ToolDrawState::NudgeOffset(code, document);
    return offset && ShiftSelectedTextCharacters(document, offset->x, offset->y);
}
