// Copy and paste between edited texts. The clipboard gets the plain text,
// and on a copy also a 24-byte record under the internal text format: the
// writer's process id, 4 zero bytes, a random token and 8 zero bytes. A
// paste whose record has the size, process and token of this process's last
// copy inserts that copy with its formatting; any other paste inserts the
// plain text.
#pragma once

#include <optional>

#include "Clipboard/QvoClip.h"
#include "TextEngine/TextEdit.h"

inline constexpr size_t kInternalTextRecordSize = 24;

// `withRecord` false (a cut): only the plain text.
void CopyTextToClipboard(const TextContent& content, TextSelection selection, bool withRecord);
// What a paste inserts; empty when the clipboard holds no text.
std::optional<TextContent> TextToPaste();
// The formatted copy that the record names, when it is this process's last.
std::optional<TextContent> PieceOfRecord(const QvoClip::Bytes& record);
