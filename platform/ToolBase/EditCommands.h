// The edit commands every state understands unless it handles them itself:
// undo, redo, repeat and delete of the view's document. Only the top state
// of a machine answers them, so a command reaches the document once.
#pragma once

#include <cstdint>
#include <functional>

#include "Strings/QvoString.h"

class CDrawlibDoc;

namespace EditCommand {
inline constexpr uint32_t kUndo = 33548;
inline constexpr uint32_t kRedo = 33549;
inline constexpr uint32_t kRepeat = 33550;
inline constexpr uint32_t kCut = 33551;
inline constexpr uint32_t kCopy = 33552;
inline constexpr uint32_t kPaste = 33553;
inline constexpr uint32_t kDelete = 33555;
inline constexpr uint32_t kCopyStyle = 33558;
}  // namespace EditCommand

// Runs the edit command on the document; false when it is not one of
// undo, redo, repeat and delete, or it did nothing.
bool SMRunEditCommand(CDrawlibDoc* document, uint32_t command);

// The standard delete: the selected objects that no lock keeps, as one
// step named `undoName` (empty: the delete kind's name). False when
// nothing could be deleted; the document is then as it was.
bool SMDelStandardResponse(CDrawlibDoc* document, int flags, const QvoString& undoName = QvoString());

// What repeats a step of a kind: the layer that makes the change registers
// it. A kind without one, or one the catalogue does not call repeatable
// (IsRepeatableTransactionKind), is not repeated.
using RepeatPerformer = std::function<bool(CDrawlibDoc& document)>;
void SMRegisterRepeatPerformer(int kind, RepeatPerformer performer);
// The kind that a repeat would run again (the last step's, when it has a
// performer), or 0.
int SMGetRepeatableKind(CDrawlibDoc* document);
bool SMRepeat(CDrawlibDoc* document);
