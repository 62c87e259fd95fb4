/*
 * Adds helpers on top of the process clipboard: a choice among several formats, a copied-out
 * block, forced rendering and emptying. The last two also record a journal step.
 */
#include "Clipboard/ClipboardExtras.h"

#include "Utilities/CallJournal.h"

namespace QvoClip {

namespace formats {
UINT DspText() { return 0x81; }
UINT DSPBitmap() { return 0x82; }
UINT MetafileDSPPicture() { return 0x83; }
}  // namespace formats

UINT IsClipboardFormatAvailable(const std::vector<UINT>& formats) {
    for (UINT format : formats)
        if (IsClipboardFormatAvailable(format)) return format;
    return 0;
}

bool GetClipboardContent(UINT format, Bytes& block) {
    // The shared pointer keeps the data object alive even if a renderer replaces the clipboard's
    // content meanwhile.
    const std::shared_ptr<const DataObject> data = GetClipboardDataObject();
    const Bytes* bytes = data ? data->GetData(format) : nullptr;
    if (!bytes) return false;
    // Copied, since the pointer leads into the data object.
    block = *bytes;
    return true;
}

void RenderDelayedData() {
    QvoUtils::JournalStep("QvoClip::RenderDelayedData");
    if (const std::shared_ptr<const DataObject> data = GetClipboardDataObject()) data->RenderAll();
}

void ClearClipboard() {
    QvoUtils::JournalStep("QvoClip::ClearClipboard");
    EmptyClipboard();
}

}  // namespace QvoClip
