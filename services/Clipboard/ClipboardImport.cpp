/*
 * Brings clipboard data into a document by way of a temporary file and an import filter. Each
 * entry point writes its bytes to a file, settles on a filter and ends in ImportWithFilter; the
 * bitmap and medium imports get there through ImportClipboardFileThroughFilter. The filter manager
 * is stateful: the clip file name must be set before the header is read or the import runs, and
 * EndImport closes both steps. A result without value means that nothing was imported.
 */
#include "services/Clipboard/ClipboardImport.h"

#include <cstring>

#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Clipboard/ClipboardExtras.h"
#include "DocEngine/TmpFiles.h"
#include "Filter/WDrawFilterManager.h"
#include "Utilities/CallJournal.h"
#include "services/Clipboard/WaitCursor.h"

using QvoClip::Bytes;

namespace {

// The clip-data application settings of a clipboard import: (4, 1) as
// high and low word.
constexpr unsigned kClipboardAppSettings = (4u << 16) | 1u;

bool WriteFile(const QvoString& path, const Bytes& bytes) {
    std::ofstream out(path.ToUtf8(), std::ios::binary | std::ios::trunc);
    return out && WriteGlobalMemoryToStream(out, &bytes);
}

// A new temporary file holding the bytes; empty when it cannot be written.
QvoString WriteTemporaryFile(const Bytes& bytes, const QvoString& extension) {
    QvoString path = TMPCreateTmpFile(extension);
    if (path.IsEmpty()) return path;
    // A partly written file is deleted here, so a caller that gets an empty path has nothing to
    // clean up.
    if (!WriteFile(path, bytes)) {
        TMPDeleteTmpFile(path);
        return QvoString();
    }
    return path;
}

// Senses the clip file's filter; 0 when the header cannot be read.
int ReadHeaderFilter(WDrawFilterManager& filters) {
    QvoUtils::JournalStep("ClipboardImport::ReadHeader");
    const int filterId = filters.ReadHeader() > 0 ? filters.GetClipDataFilterID() : 0;
    // Ends the header reading whether or not it succeeded, before the caller starts the real
    // import on the same manager.
    filters.EndImport();
    return filterId;
}

// The common tail: the file imported into the document with the filter.
ClipboardImport ImportWithFilter(WDrawFilterManager& filters, const QvoString& path, int filterId) {
    filters.SetClipDataFileName(path);
    filters.SetClipDataFilterID(filterId);
    WQZApp* app = WQZApp::Get();
    filters.SetClipDataParentHWND(app ? app->GetMainWindow() : nullptr);
    std::vector<WNodeHandle> nodes;
    const int status = filters.Import(&nodes);
    // Comes before the status check so that a failed import is ended too.
    filters.EndImport();
    if (status != 0) return std::nullopt;
    // Reports the filter the manager names after the import, not the argument.
    return ClipboardImportResult{filters.GetClipDataFilterID(), std::move(nodes)};
}

}  // namespace

bool WriteGlobalMemoryToStream(std::ofstream& stream, const Bytes* block) {
    if (!block) return false;
    stream.write(reinterpret_cast<const char*>(block->data()), static_cast<std::streamsize>(block->size()));
    const bool written = static_cast<bool>(stream);
    stream.close();
    // Buffered bytes may reach the disk only on close, so a full disk can show up just there;
    // hence the second check. An empty block writes nothing and still succeeds.
    return written && !stream.fail();
}

ClipboardImport ImportClipboardFileThroughFilter(CDrawlibDoc* document, const QvoString& path, int filterId) {
    // Takes over the file only once a filter manager exists: from then on it is deleted whether
    // the import succeeds or not. On the earlier exits it stays, and the caller has to delete it.
    if (!document || path.IsEmpty()) return std::nullopt;
    FilterManagerHandle filters(document);
    ClipboardImport result;
    if (filters) {
        filters->SetClipDataFileName(path);
        if (filterId < 1) filterId = ReadHeaderFilter(*filters.get());
        if (filterId > 0) result = ImportWithFilter(*filters.get(), path, filterId);
        // The file was made for this import only.
        TMPDeleteTmpFile(path);
    }
    return result;
}

ClipboardImport ImportClipboardDataThroughFilter(CDrawlibDoc* document, const Bytes* block) {
    if (!document || !block) return std::nullopt;
    const QvoString path = WriteTemporaryFile(*block, QvoString());
    if (path.IsEmpty()) return std::nullopt;
    ClipboardImport result;
    {
        // The inner block releases the filter manager before the file is deleted below.
        FilterManagerHandle filters(document);
        if (filters) {
            filters->SetClipDataFileName(path);
            filters->SetClipDataFilterID(kTechnicalDrawingClipFilter);
            // TODO: the filter's special data 1 (SetFilterSpecialData) once
            // the filter manager carries it; cleared again after the import.
            filters->SetClipDataAppSettings(kClipboardAppSettings);
            // The header is only a gate here: any recognised filter lets the import go ahead, but
            // the import itself uses the fixed technical drawing filter.
            if (ReadHeaderFilter(*filters.get()) > 0)
                result = ImportWithFilter(*filters.get(), path, kTechnicalDrawingClipFilter);
        }
    }
    TMPDeleteTmpFile(path);
    return result;
}

Bytes DIBtoBitmapFile(const Bytes& packed) {
    if (packed.size() < 16) return {};
    auto u32 = [&](size_t at) {
        return std::uint32_t(packed[at]) | std::uint32_t(packed[at + 1]) << 8 | std::uint32_t(packed[at + 2]) << 16 |
               std::uint32_t(packed[at + 3]) << 24;
    };
    const std::uint32_t headerSize = u32(0);
    if (headerSize < 12 || headerSize > packed.size()) return {};
    std::uint64_t colours = 0;
    if (headerSize >= 40 && packed.size() >= 40) {
        const unsigned bitCount = unsigned(packed[14]) | unsigned(packed[15]) << 8;
        const std::uint32_t used = u32(32);
        // A count of 0 in the header means the full table for depths up to 8 bits, so 256 colours
        // at 8 bits, and no table above that.
        colours = used ? used : bitCount <= 8 ? (1u << bitCount) : 0;
        // With the 40-byte header the three 4-byte channel masks follow it and push the pixels
        // back like three more colours.
        if (u32(16) == 3 /* BI_BITFIELDS */ && headerSize == 40) colours += 3;
    }
    // File header, bitmap header and colour table come before the pixels: 14 + 40 + 256 * 4 = 1078
    // for a full 8-bit table. The sum is in 64 bits so a huge colour count cannot wrap round and
    // pass the check below.
    const std::uint64_t pixelsAt = 14 + std::uint64_t{headerSize} + colours * 4;
    const std::uint64_t fileSize = 14 + std::uint64_t{packed.size()};
    // Refuses a table that would run past the data, and a file whose size does not fit the 32-bit
    // field.
    if (pixelsAt > fileSize || fileSize > 0xFFFFFFFFu) return {};
    Bytes file(14);
    auto put32 = [&](size_t at, std::uint64_t value) {
        for (int i = 0; i < 4; ++i) file[at + i] = std::uint8_t(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    // Low byte first at offset 2 for the file size and 10 for the pixel offset; the four bytes
    // between them stay zero.
    put32(2, fileSize);
    put32(10, pixelsAt);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

ClipboardImport ImportClipboardBitmap(CDrawlibDoc* document, UINT format, const Bytes* block) {
    if (format == 0) return std::nullopt;
    using namespace QvoClip;
    ClipboardImport result;
    {
        WaitCursor wait;
        QvoString path;
        bool known = true;
        if (format == formats::Bitmap() || format == formats::DSPBitmap()) {
            // TODO: a device-dependent bitmap with the clipboard's palette
            // as a bitmap file (BMPCreateDIBFromDDB) once bitmaps have handles.
        } else if (format == formats::DIB()) {
            if (block) {
                const Bytes file = DIBtoBitmapFile(*block);
                if (!file.empty()) path = WriteTemporaryFile(file, L".bmp");
            }
        } else if (format == formats::PNG()) {
            if (block) path = WriteTemporaryFile(*block, L".png");
        } else if (format == formats::TIFF()) {
            if (block) path = WriteTemporaryFile(*block, L".tif");
        } else {
            known = false;
        }
        // An unknown format ends quietly, while a known one that left no path is reported to the
        // user.
        if (!known) return std::nullopt;
        if (path.IsEmpty()) {
            ShowUserError(TMPGetErrorText());
            return std::nullopt;
        }
        // When the format maps to a filter below 1, the filter is detected from the file's header.
        result = ImportClipboardFileThroughFilter(document, path, GetImportFilterForClipboardFormat(format));
        // Left behind when no filter manager took the file.
        TMPDeleteTmpFile(path);
    }
    return result;
}

ClipboardImport ImportBrimselClipboardMedium(CDrawlibDoc* document, const ClipboardStorageMedium& medium) {
    const QvoString path = TMPGetTmpFileName();
    if (path.IsEmpty()) return std::nullopt;
    bool written = false;
    {
        std::ofstream out(path.ToUtf8(), std::ios::binary | std::ios::trunc);
        if (out) {
            // The medium type decides which member counts, and the other is ignored. A missing one
            // gives null, which WriteGlobalMemoryToStream refuses, so the import ends below with
            // the file deleted.
            const Bytes* bytes = medium.tymed == kTymedIStorage
                                     ? (medium.contentStream ? &*medium.contentStream : nullptr)
                                     : (medium.memory ? &*medium.memory : nullptr);
            written = WriteGlobalMemoryToStream(out, bytes);
        }
    }
    // The stream's scope has ended by now, so the file is closed before it is deleted or imported.
    if (!written || !document) {
        TMPDeleteTmpFile(path);
        return std::nullopt;
    }
    ClipboardImport result = ImportClipboardFileThroughFilter(document, path, 0);
    TMPDeleteTmpFile(path);
    return result;
}
