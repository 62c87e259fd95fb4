/*
 * Answers whether a paste is possible by asking the clipboard for lists of formats, one list for
 * each kind of data. IsPasteAvailable joins these probes with the checks on the clipboard's data
 * object, and stops at the first that says yes. GetClipboardDisplayText goes further and also
 * reads and decodes the text.
 */
#include "services/Clipboard/ClipboardProbes.h"

#include "AppFrameWork/Paste/PasteFormats.h"
#include "Clipboard/ClipboardExtras.h"

#include <algorithm>
#include <string>

using namespace QvoClip;

namespace {
bool AnyOnClipboard(const std::vector<UINT>& list) { return QvoClip::IsClipboardFormatAvailable(list) != 0; }
}  // namespace

// Not the whole answer despite its breadth: metafiles, ZGP and internet data have probes of their
// own, which IsPasteAvailable asks as well.
bool IsAnyPasteFormatAvailable() {
    return AnyOnClipboard({formats::BUDI32(), formats::BUDI64(), formats::RTF(), formats::Text(),
                           formats::UnicodeText(), formats::DIB(), formats::MavikGlyph()});
}
bool IsMetafileClipboardFormatAvailable() {
    return AnyOnClipboard({formats::MetafilePicture(), formats::MetafileDSPPicture()});
}
bool IsZgpClipboardFormatAvailable() { return AnyOnClipboard({formats::ZGP()}); }
bool IsDrawingClipboardFormatAvailable() { return AnyOnClipboard({formats::BUDI64(), formats::BUDI32()}); }
bool IsBitmapClipboardFormatAvailable() {
    return AnyOnClipboard({formats::DIB(), formats::DSPBitmap(), formats::Bitmap()});
}
bool IsInternetDataClipboardFormatAvailable() { return AnyOnClipboard({formats::InternetData()}); }

bool IsPasteAvailable() {
    const DataPtr clipboard(GetClipboardDataObject());
    // TODO: embedded OLE objects and links (COleClientItem2::CanPaste,
    // CanPasteLink) once OLE client items exist.
    return CanPasteFromDataObject(clipboard) || IsAnyPasteFormatAvailable() || IsBitmapClipboardFormatAvailable() ||
           IsDrawingClipboardFormatAvailable() || IsZgpClipboardFormatAvailable() ||
           IsMetafileClipboardFormatAvailable() || IsInternetDataClipboardFormatAvailable() ||
           IsBrimselClipboardFormatAvailable(clipboard);
}

bool GetClipboardDisplayText(QvoString* text) {
    const UINT format =
        QvoClip::IsClipboardFormatAvailable({formats::UnicodeText(), formats::Text(), formats::DspText()});
    if (format == 0) return false;
    // Answers from the format alone, so true here does not promise that the text can be read.
    if (!text) return true;
    Bytes block;
    // On a failed read the caller's text is left as it was.
    if (!GetClipboardContent(format, block)) return false;
    if (format == formats::UnicodeText()) {
        *text = ReadUtf16Text(block);
    } else {
        // 8-bit text is UTF-8 here, as the paste reads it; up to its first NUL.
        const auto end = std::find(block.begin(), block.end(), std::uint8_t{0});
        *text = QvoString::FromUtf8(std::string(block.begin(), end));
    }
    return true;
}
