// Paste special's list of formats, the reader of an embedding's storage put
// on the clipboard by another program or instance, and the small services
// import placement asks of the clipboard code (the modifier keys, the
// projection record, the text-selection notice).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Clipboard/QvoClip.h"
#include "Ole/CompoundStorage.h"
#include "ToolBase/StatusRecords.h"
#include "Win32/Guid.h"

// One entry of the dialog: the format, its storage medium, the name shown
// and the result text (each at most 63 characters).
struct PasteSpecialEntry {
    enum Medium { GlobalMemory = 1, Storage = 8, EnhancedMetafile = 64 };
    UINT format = 0;
    Medium medium = GlobalMemory;
    QvoString name, resultText;
};
// The embedding formats (with links allowed), then the program's own list.
const std::vector<PasteSpecialEntry>& BuildPasteSpecialFormatList();
// A resource text as the dialog keeps it: cut to 63 characters.
QvoString PasteSpecialText(const QvoString& text);
// The source of the copy named by the clipboard's object descriptor; empty
// when there is none or the descriptor is damaged.
QvoString PasteSpecialSourceText(const QvoClip::DataPtr& holder);

// The stream an embedding's storage is read from.
struct StorageStreamChoice {
    enum Kind { None, Container, NativeData, DocumentFile };
    Kind kind = None;
    std::string name;
};
// "PxaContainerStream", "QZCoreDataStream", "MavikBUDIStream", "Tessaline",
// "Tessalin", "Tessal", then the old data stream: the first present.
StorageStreamChoice ChooseStorageStream(const CompoundStorage::Storage& storage);
// The native document bytes of the chosen stream; none when the storage
// holds no drawing of this program.
std::optional<std::vector<unsigned char>> ReadStorageDrawing(const CompoundStorage::Storage& storage);

// The copied object's class from the object descriptor; false (and `clsid`
// untouched) without a whole one.
bool GetClipboardObjectClsid(const QvoClip::DataPtr& holder, GUID& clsid);

// Shift (Ctrl when the modifier-swap option is on) and the mirror.
bool IsShiftModifierDown();
bool IsCtrlModifierDown();
// Fires "TextSelectionChange" with true.
void BroadcastTextSelectionChange();

// The projection record with two values of the caller's and three zeros.
struct ProjectionInfoEx : WDSMProjectionInfo {
    ProjectionInfoEx(std::uint32_t first, std::uint32_t second) : value1(first), value2(second) {}
    std::uint32_t value1, value2;
    std::int32_t reserved[3] = {0, 0, 0};
};
