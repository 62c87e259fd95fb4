/*
 * Gives the selected characters the colour of a uniform fill, as one edit of the session.
 */
#include "StateMachine/TextEditing/TextColours.h"

#include "DocEngine/DrawFill.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"

bool ApplyFillToSelectedCharacters(TextEditSession& session, const Fill& fill) {
    if (fill.kind != FILL_UNIFORM || session.Selection().Empty()) return false;
    return session.Edit(L"Character Color", [&fill](TextContent& content, TextSelection& selection) {
        // Kept for comparison, so that recolouring characters that already have this colour
        // reports no change.
        const TextContent before = content;
        ChangeAttributes(content, selection.Start(), selection.End(), [&fill](CharAttributes& a) { a.color = fill.color; });
        return !(content == before);
    });
}
