// Roll-overs: a container whose contents are one group per mouse state
// (1 normal, 2 over, 3 down), of which only the active state's is shown.
// The marks are properties and the hidden flag of the nodes, so undo and
// the native file keep them with nothing of their own. Their changes are
// steps of the roll-over kind, made by its performer.
#pragma once

#include <optional>
#include <vector>

#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionParameters.h"
#include "Strings/QvoString.h"
#include "Win32/Guid.h"

inline constexpr const wchar_t* kRollOverProperty = L"rollover";           // on the container: its active state
inline constexpr const wchar_t* kRollOverStateProperty = L"rolloverState";  // on a state group: its state
inline constexpr const wchar_t* kRollOverTextProperty = L"rolloverText";    // + state, on the container: its name

enum RO_Mouse_States : int { RO_STATE_NONE = 0, RO_STATE_NORMAL = 1, RO_STATE_OVER = 2, RO_STATE_DOWN = 3 };
inline constexpr int kRollOverStateTextLimit = 259;

bool RO_IsRollOver(const CDrawModel& model, const WNodeHandle& node);
// The roll-over that holds the node (the node itself when it is one).
WNodeHandle RO_GetContainer(const CDrawModel& model, const WNodeHandle& node);
int RO_GetActive_MouseState(const CDrawModel& model, const WNodeHandle& rollover);
// The state a group stands for; RO_STATE_NONE for anything else.
int RO_GetMouse_StateOfThisNode(const CDrawModel& model, const WNodeHandle& node);
// The state's group of the roll-over; null when the state has none.
WNodeHandle RO_GetContents(const CDrawModel& model, const WNodeHandle& rollover, int state);
// The first state after `state` that has no group; RO_STATE_NONE when all have one.
int RO_GetNextAvailableEmptyState(const CDrawModel& model, const WNodeHandle& rollover, int state);
QvoString RO_GetStateText(const CDrawModel& model, const WNodeHandle& rollover, int state);

// The roll-over step's operations.
namespace RollOverOperation {
inline constexpr int kSetActiveState = 1;  // the roll-over shows `newState`; `node` becomes `oldState`'s group
inline constexpr int kStateText = 2;       // `contents` (a state group) is named `text`
inline constexpr int kStartEdit = 3;
inline constexpr int kFinishEdit = 4;      // `node` becomes the group of the roll-over's active state
inline constexpr int kPlaceInState = 5;    // `node` becomes the group of `newState`
inline constexpr int kMarkState = 6;       // `node` stands for state `newState` (0: the frame, no mark)
inline constexpr int kUnmark = 7;          // `rollover` is a roll-over no longer, or `contents` no state group
inline constexpr int kStartExtract = 8;
inline constexpr int kMakeRollOver = 9;    // the container that holds `node` becomes a roll-over, state 1 shown
}  // namespace RollOverOperation

struct RollOverValues {
    int operation = 0;
    WNodeHandle rollover, node, contents;
    int oldState = 0, newState = 0;
    QvoString text;
};

namespace TransactionIid {
inline constexpr GUID kRollOverState{0x3C1A27E5, 0x96B1, 0x4F0D, {0x8E, 0x52, 0x6A, 0x11, 0x2D, 0x90, 0x4B, 0x37}};
}

// Logs one roll-over step (the caller's group holds it); false when nothing changed.
bool LogRollOverTransaction(CDrawlibDoc* document, const RollOverValues& values, int undoTextCode = 0);

// The performer of the roll-over kind.
bool PerformRollOver(TRANSACTION& transaction, QvoUtils::Any&& data);
