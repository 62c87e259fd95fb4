// The private display formats of the standard set and the clipboard calls
// made when data left on the clipboard must outlive their document.
#pragma once

#include <vector>

#include "Clipboard/QvoClip.h"

namespace QvoClip {

namespace formats {
UINT DspText();             // 0x81: text only its owner renders
UINT DSPBitmap();           // 0x82
UINT MetafileDSPPicture();  // 0x83
}  // namespace formats

// The first of the formats that the process clipboard holds, or 0.
UINT IsClipboardFormatAvailable(const std::vector<UINT>& formats);
// The clipboard's block of the format; false when it holds none.
bool GetClipboardContent(UINT format, Bytes& block);
// Makes every format of the clipboard's data available now: the delayed
// ones are rendered while their document still exists.
void RenderDelayedData();
// Empties the clipboard.
void ClearClipboard();

}  // namespace QvoClip
