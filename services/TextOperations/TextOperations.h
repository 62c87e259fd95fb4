// Undoable operations on a document's text objects that the commands and
// the automation layer share: logging a text conversion, making selected
// text web-compatible, replacing fonts in the selection and logging a text
// edit on a picked object.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Utilities/Any.h"
#include "Win32/Guid.h"
#include "DocEngine/TransactionKinds.h"

class CDrawlibDoc;

// Transaction kinds (the catalogue's) and the conversion's second sub-kind.
inline constexpr int kTextEditTransaction = TransactionKind::kTextEdit;
inline constexpr int kReplaceFontsTransaction = TransactionKind::kReplaceFonts;
inline constexpr int kTextConvertTransaction = TransactionKind::kTextConvert;
inline constexpr int kTextConvertSubKind = 196;
inline constexpr int kTextHtmlCompatibleTransaction = TransactionKind::kTextHtmlCompatible;

// Parameter interfaces of those transactions.
inline constexpr GUID IID_TextEditData{0xFB1BC67E, 0xDFC8, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID IID_ReplaceFontsFlags{0xFB1BC680, 0xDFC8, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};

// The text kinds these operations tell apart: the engine's text object, and
// the second text kind that the conversion command also converts (the
// engine has none yet, so no node is of it).
enum class TextObjectKind { None, Text, Convertible };
TextObjectKind TextObjectKindOf(const WNodeHandle& node);

// Logs the conversion of the node's text as one undo step (kind 195; the
// convertible kind with sub-kind 196). Other objects log nothing. Always 0.
int LogTextConvertTransaction(CDrawlibDoc* document, const WNodeHandle& node);
int LogTextConvertTransaction(CDrawlibDoc* document, TextObjectKind kind);

// Picks the node and logs the held text-edit data on it. Without a node or
// data: 0, the holder as it was. Otherwise the holder ends empty (the
// transaction took the data, or they were dropped) and the answer is whether
// the edit was logged.
bool PickAndLogTextEditTransaction(CDrawlibDoc* document, const WNodeHandle& node, QvoUtils::Any& holder);

// Makes the selected texts that fail the web test (strict: web-compatible
// text on its page's web-text layer; otherwise web-compatible text) pass it,
// as one undo step: strict marks them web-compatible and moves each page's
// frames to that page's web-text layer; otherwise their frames go to the
// current layer. 1 when every step was logged; 0 without a document, when
// every selected object already passes (nothing changes) or a step failed.
// The selection is as before.
int MakeTextHTMLCompatible(CDrawlibDoc* document, bool strict);

// Replaces the missing embedded fonts of the selected objects as one undo
// step, handing `flags` to it. 1 when it was logged; 0 when nothing needed
// replacing.
int ReplaceFontsInSelection(CDrawlibDoc* document, int flags);
