#include "DocEngine/DocFileIO.h"

#include <array>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "Utilities/CallJournal.h"

namespace {

constexpr std::array<const wchar_t*, 7> kNativeExtensions = {L"pxa", L"pxat", L"pxe", L"pat", L"vtl", L"zfk", L"hvq"};

QvoString ExtensionOf(const QvoString& path) {
    size_t dot = path.ReverseFind(L'.');
    size_t slash = path.view().find_last_of(L"/\\");
    if (dot == QvoString::npos || (slash != std::wstring_view::npos && dot < slash)) return QvoString();
    return path.Mid(dot + 1);
}

bool IsReadableFile(const QvoString& path) {
    struct stat info{};
    std::string native = path.ToUtf8();
    return ::stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(native.c_str(), R_OK) == 0;
}

}  // namespace

int WIOReadTuzmarFile(CDrawlibDoc* document, const QvoString& path) {
    QvoUtils::JournalStep("WIOReadTuzmarFile");
    if (!document || path.IsEmpty()) return WIO_BAD_ARGUMENT;
    if (!IsReadableFile(path)) return WIO_FILE_NOT_FOUND;
    return WIO_FORMAT_UNSUPPORTED;
}

int WIOSaveTuzmarFile(CDrawlibDoc* document, const QvoString& path) {
    QvoUtils::JournalStep("WIOSaveTuzmarFile");
    if (!document || path.IsEmpty()) return WIO_BAD_ARGUMENT;
    return WIO_FORMAT_UNSUPPORTED;
}

int WIOGetKeywordsNotes(const QvoString& path, QvoString& keywords, QvoString& notes) {
    keywords.Empty();
    notes.Empty();
    if (!IsReadableFile(path)) return WIO_FILE_NOT_FOUND;
    return WIO_FORMAT_UNSUPPORTED;
}

int FIOGetDrawFileType(const QvoString& path, int) {
    if (path.IsEmpty() || !IsReadableFile(path)) return DRAW_FILE_UNREADABLE;
    return FLTFileIsADrawFile(path) ? DRAW_FILE_NATIVE : DRAW_FILE_IMPORT;
}

bool FLTFileIsADrawFile(const QvoString& path) {
    QvoString extension = ExtensionOf(path);
    for (const wchar_t* native : kNativeExtensions)
        if (extension.EqualsNoCase(native)) return true;
    return false;
}

namespace {
bool StartsAsZip(const QvoString& path) {
    std::FILE* file = std::fopen(path.ToUtf8().c_str(), "rb");
    if (!file) return false;
    unsigned char magic[4] = {};
    size_t got = std::fread(magic, 1, sizeof magic, file);
    std::fclose(file);
    return got == 4 && magic[0] == 'P' && magic[1] == 'K' && magic[2] == 3 && magic[3] == 4;
}
}  // namespace

bool TUZ_DDEIsFilePXAX(const QvoString& path) { return FLTFileIsADrawFile(path) && StartsAsZip(path); }

bool TUZ_DDEIsFileADrawFile(const QvoString& path) { return FLTFileIsADrawFile(path) && !StartsAsZip(path); }

void FLTTrackFileFormatUse(const QvoString&) { QvoUtils::JournalStep("FLTTrackFileFormatUse"); }
