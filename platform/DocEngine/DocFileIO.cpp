/*
 * Reads and saves native drawings, on disk or in memory, and decides how a file is to be opened.
 * NativeContainer packs and unpacks the entries, and the XML functions turn the document text into
 * a drawing model and back. A load fills the document only after both stages have succeeded; a
 * save builds all its entries before it writes. Failures return a code or null, with the reason
 * going through Fail into a per-thread text.
 */
#include "DocEngine/DocFileIO.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocumentThumbnail.h"
#include "DocEngine/NativeContainer.h"
#include "DocEngine/OleStorageIO.h"
#include "DocEngine/NativeXml.h"
#include "Utilities/CallJournal.h"

namespace {

constexpr std::array<const wchar_t*, 7> kNativeExtensions = {L"pxa", L"pxat", L"pxe", L"pat", L"vtl", L"zfk", L"hvq"};

QvoString ExtensionOf(const QvoString& path) {
    size_t dot = path.ReverseFind(L'.');
    size_t slash = path.view().find_last_of(L"/\\");
    // A dot before the last slash belongs to a folder: "/a.b/file" has no extension,
    // "/a.b/file.pxa" has "pxa".
    if (dot == QvoString::npos || (slash != std::wstring_view::npos && dot < slash)) return QvoString();
    return path.Mid(dot + 1);
}

bool IsReadableFile(const QvoString& path) {
    struct stat info{};
    std::string native = path.ToUtf8();
    return ::stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(native.c_str(), R_OK) == 0;
}

// One text per thread, so that a failure on one thread does not replace the reason another is
// about to read.
thread_local QvoString t_lastError;

int Fail(int code, const std::string& why) {
    t_lastError = QvoString::FromUtf8(why);
    return code;
}

// The file's drawing, or null with the reason in the last error.
NativeXmlReadResult ReadNative(const QvoString& path, int& code) {
    NativeXmlReadResult result;
    std::string xml, error;
    if (!NativeContainer::ReadDocumentXml(path.ToUtf8(), xml, error)) {
        code = Fail(WIO_READ_ERROR, error);
        return result;
    }
    result = DrawModelFromXml(xml);
    // A null model is the sign of a refused document; callers test the code before they touch the
    // model.
    code = result.model ? WIO_OK : Fail(WIO_READ_ERROR, result.error);
    return result;
}

}  // namespace

QvoString WIOGetLastErrorText() { return t_lastError; }

std::int64_t WIOGetFileWriteTime(const QvoString& path) {
    struct stat info{};
    if (path.IsEmpty() || ::stat(path.ToUtf8().c_str(), &info) != 0) return 0;
    // Seconds and nanoseconds joined into microseconds: 2 s and 5000 ns give 2000005. The rest
    // below a microsecond is cut off.
    return std::int64_t(info.st_mtim.tv_sec) * 1000000 + info.st_mtim.tv_nsec / 1000;
}

bool WIOCheckPath(const QvoString& path) {
    if (path.IsEmpty()) return false;
    const std::string native = path.ToUtf8();
    struct stat info{};
    // A path that does not exist yet passes this test, as a first save needs; only an existing
    // folder is refused.
    if (::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return false;
    const size_t slash = native.find_last_of('/');
    // "a.pxa" gives ".", "/a.pxa" gives "/" and "/x/a.pxa" gives "/x". The root needs its own
    // case, since cutting at position 0 would leave an empty name.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
    // Making a file in a folder takes both write and search permission on it.
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool WIOCheckBackupPath(const QvoString& path) {
    // A save writes its temporary file beside the target: make sure one can
    // be made there (a full or read-only file system refuses it even when
    // the folder's permissions allow it).
    if (QvoUtils::FailurePoint("WIOCheckBackupPath") || !WIOCheckPath(path)) return false;
    // mkstemp fills in the six X characters in place, so the string must be writable, and unlink
    // then removes the name that was really made.
    std::string probe = path.ToUtf8() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

int WIOReadTuzmarFile(CDrawlibDoc* document, const QvoString& path) {
    QvoUtils::JournalStep("WIOReadTuzmarFile");
    t_lastError.Empty();
    if (!document || path.IsEmpty()) return Fail(WIO_BAD_ARGUMENT, "no document or no path");
    if (!IsReadableFile(path)) return Fail(WIO_FILE_NOT_FOUND, "the file cannot be found or read");
    // Compound files branch off before the native reader, which expects a native container. Their
    // reader fills the document itself; only the file time is left to store here.
    if (CompoundStorage::IsCompoundFilePath(path)) {
        const int code = WIOReadTuzmarCompoundFile(document, path);
        if (code == WIO_OK) document->SetStoredFileTime(WIOGetFileWriteTime(path));
        return code;
    }
    int code = WIO_OK;
    NativeXmlReadResult read = ReadNative(path, code);
    if (code != WIO_OK) return code;
    // The first change to the document, reached only with a complete model, so every earlier
    // return leaves the old drawing in place.
    document->ResetDrawing(std::move(read.model));
    document->SetDocumentInfo(read.info);
    document->SetStoredFileTime(WIOGetFileWriteTime(path));
    return WIO_OK;
}

std::string DocumentToCanonicalXml(const CDrawlibDoc* document) {
    if (!document || !document->GetDrawModel()) return std::string();
    return DrawModelToXml(*document->GetDrawModel(), document->GetDocumentInfo());
}

namespace {
// The mimetype must stay the first entry: a native container is recognised by it.
std::vector<NativeContainer::Entry> ContainerEntries(std::string xml) {
    return {
        {"mimetype", NativeContainer::kMimeType, true},
        {"version", NativeContainer::VersionLine(), false},
        {"document.xml", std::move(xml), false},
    };
}
}  // namespace

int WIOSaveTuzmarFile(CDrawlibDoc* document, const QvoString& path) {
    QvoUtils::JournalStep("WIOSaveTuzmarFile");
    t_lastError.Empty();
    if (!document || path.IsEmpty()) return Fail(WIO_BAD_ARGUMENT, "no document or no path");
    if (!document->GetDrawModel()) return Fail(WIO_FORMAT_UNSUPPORTED, "the document holds no drawing");
    std::vector<NativeContainer::Entry> entries = ContainerEntries(DocumentToCanonicalXml(document));
    // The thumbnail is optional: when rendering yields nothing, the entry is left out and the save
    // goes on.
    if (std::string png = DocumentThumbnail::RenderPng(*document->GetDrawModel()); !png.empty())
        entries.push_back({NativeContainer::kThumbnailEntry, std::move(png), true});
    std::string error;
    if (QvoUtils::FailurePoint("WIOSaveTuzmarFile")) return Fail(WIO_WRITE_ERROR, "the file cannot be written");
    if (!NativeContainer::WriteAtomically(path.ToUtf8(), entries, error)) return Fail(WIO_WRITE_ERROR, error);
    // Taken after the write, so that the document holds the time of the new file and not of the
    // one it replaced.
    document->SetStoredFileTime(WIOGetFileWriteTime(path));
    return WIO_OK;
}

int WIOWriteDrawingToBuffer(const CDrawModel& model, std::vector<unsigned char>& bytes) {
    t_lastError.Empty();
    std::string error;
    if (QvoUtils::FailurePoint("WIOWriteDrawingToBuffer")) return Fail(WIO_WRITE_ERROR, "the drawing cannot be written");
    // Only the model is passed in, so the buffer carries empty document information, and it gets
    // no thumbnail entry.
    if (!NativeContainer::WriteToBuffer(ContainerEntries(DrawModelToXml(model, {})), bytes, error))
        return Fail(WIO_WRITE_ERROR, error);
    return WIO_OK;
}

std::unique_ptr<CDrawModel> WIOReadDrawingFromBuffer(const std::vector<unsigned char>& bytes) {
    t_lastError.Empty();
    std::string xml, error;
    if (!NativeContainer::ReadDocumentXmlFromBuffer(bytes, xml, error)) {
        Fail(WIO_READ_ERROR, error);
        return nullptr;
    }
    NativeXmlReadResult read = DrawModelFromXml(xml);
    if (!read.model) Fail(WIO_READ_ERROR, read.error);
    // Null here means that the XML was refused; the reason has been recorded just before.
    return std::move(read.model);
}

int WIOGetKeywordsNotes(const QvoString& path, QvoString& keywords, QvoString& notes) {
    // Cleared first, so that a failed call leaves both texts empty and not with a previous file's
    // values.
    keywords.Empty();
    notes.Empty();
    if (!IsReadableFile(path)) return WIO_FILE_NOT_FOUND;
    int code = WIO_OK;
    NativeXmlReadResult read = ReadNative(path, code);
    if (code != WIO_OK) return code;
    keywords = read.info.keywords;
    notes = read.info.notes;
    return WIO_OK;
}

int FIOGetDrawFileType(const QvoString& path, int) {
    if (path.IsEmpty() || !IsReadableFile(path)) return DRAW_FILE_UNREADABLE;
    // The content decides: a drawing under another name opens as one, and
    // another kind of file under a drawing's name is refused. An empty file
    // holds no kind and reads as a damaged drawing.
    if (NativeContainer::IsNativeContainerFile(path.ToUtf8())) return DRAW_FILE_NATIVE;
    // A compound file opens as a drawing when it keeps one; other compound
    // files (documents of other programs) go to the import filters.
    if (CompoundStorage::IsCompoundFilePath(path)) {
        std::string error;
        // The error text stays local: a compound file that cannot be read or holds no drawing is
        // not a failure here, but goes on to the extension test.
        const std::optional<CompoundStorage::Storage> storage = CompoundStorage::ReadFile(path, error);
        if (storage && EmbeddedStreams::HoldsDrawing(*storage)) return DRAW_FILE_NATIVE;
    }
    // By now the content is no known drawing. A text file named "plan.txt" goes to import, the
    // same text named "plan.pxa" is unsupported, and a "plan.pxa" of 0 bytes counts as native, so
    // that the reader reports it.
    if (!FLTFileIsADrawFile(path)) return DRAW_FILE_IMPORT;
    struct stat info{};
    return ::stat(path.ToUtf8().c_str(), &info) == 0 && info.st_size == 0 ? DRAW_FILE_NATIVE : DRAW_FILE_UNSUPPORTED;
}

bool FLTFileIsADrawFile(const QvoString& path) {
    QvoString extension = ExtensionOf(path);
    // The comparison ignores case, so "PLAN.PXA" counts too; a path without an extension matches
    // nothing.
    for (const wchar_t* native : kNativeExtensions)
        if (extension.EqualsNoCase(native)) return true;
    return false;
}

bool TUZ_DDEIsFilePXAX(const QvoString& path) { return NativeContainer::IsNativeContainerFile(path.ToUtf8()); }

bool TUZ_DDEIsFileADrawFile(const QvoString& path) {
    return FLTFileIsADrawFile(path) && !NativeContainer::IsNativeContainerFile(path.ToUtf8());
}

void FLTTrackFileFormatUse(const QvoString&) { QvoUtils::JournalStep("FLTTrackFileFormatUse"); }

// Fail is local to this file; this gives other readers the same per-thread text.
int WIOFail(int code, const std::string& why) { return Fail(code, why); }
