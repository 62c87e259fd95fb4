// Edits of a document through the engine's calls (transactions, the OBJ*,
// TRF*, PAGE_* and page-order functions, the model's mutators), each one
// described by a kind and three numbers, so a sequence of them can be made
// at random, replayed, shortened and printed. The numbers pick targets
// among what the document holds when the edit runs (modulo their count), so
// any sub-sequence is again a valid sequence.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class CDrawlibDoc;

namespace DocumentEdits {

enum class Kind : int {
    Create,           // an object of any kind in a layer or group
    Duplicate,        // CopyObjects of an object
    Delete,           // OBJDeleteObject
    DeleteSelection,
    Move,             // TRFApplyMatrix with a translation
    Transform,        // TRFApplyMatrix with a rotation, scaling or skew
    TransformSelection,
    Group,            // an object and siblings above it into a new group
    Ungroup,
    Reorder,          // to front, to back, one up, one down
    MoveToLayer,      // LogLayerMoveTo of the selection
    Fill,
    Outline,
    Text,
    Attributes,       // flags, lock, transparency, name
    Property,
    Style,            // STYSetStyle
    InsertPages,      // InsertPages
    AddPage,          // PAGE_CreateNode
    DeletePages,      // LogPageDeleteTransaction
    MovePage,         // MovePageTo
    RenamePage,
    PageSize,         // LogPageSizeTransaction (a page or the document's default)
    CreateLayer,
    DeleteLayer,
    ReorderLayer,     // within its page or onto another page
    Select,           // a selection step, as the pick tool makes it
    ActivatePage,     // outside any transaction, as the page tabs do
    ActivateLayer,    // outside any transaction
    Grouped,          // the inner edits as one step (CTransactionGrouper)
    Cancelled,        // the inner edits in a transaction that is cancelled
    Undo,             // `a` % 3 + 1 steps
    Redo,
};

struct Edit {
    Kind kind = Kind::Create;
    std::uint32_t a = 0, b = 0, c = 0;
    std::vector<Edit> inner;  // Grouped and Cancelled
};

// An edit of any kind; inner edits change the document only.
Edit RandomEdit(std::mt19937& random);
// Applies one edit that is not Undo or Redo.
void Apply(CDrawlibDoc& document, const Edit& edit);
// True for the edits that change the active layer outside the history.
bool ActivatesOutsideHistory(const Edit& edit);
std::string Describe(const Edit& edit);

}  // namespace DocumentEdits
