// The document engine's file functions: the native file reader and writer,
// the classification of a file to open, and file-format bookkeeping.
//
// The native file is a zip container (docs/NativeFileFormat.md). A refused
// read leaves the document as it was; a failed save leaves the previous file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;
class CDrawModel;

enum WIOResult : int {
    WIO_OK = 0,
    WIO_FILE_NOT_FOUND = 1,
    WIO_READ_ERROR = 2,
    WIO_WRITE_ERROR = 3,
    WIO_FORMAT_UNSUPPORTED = 4,
    WIO_BAD_ARGUMENT = 5,
};

// Reads a native drawing into the document (its drawing and history are
// replaced). WIO_READ_ERROR for a damaged or foreign file.
int WIOReadTuzmarFile(CDrawlibDoc* document, const QvoString& path);
// Writes the document as a native drawing; WIO_FORMAT_UNSUPPORTED for a
// document that holds no drawing.
int WIOSaveTuzmarFile(CDrawlibDoc* document, const QvoString& path);
// The file's last write time in microseconds; 0 when it cannot be read.
// A successful read or save stores it in the document (GetStoredFileTime).
std::int64_t WIOGetFileWriteTime(const QvoString& path);
// True when the engine may write a file at the path: its folder exists and
// may be written, and the path names no folder.
bool WIOCheckPath(const QvoString& path);
// A save's temporary file can be made beside the target.
bool WIOCheckBackupPath(const QvoString& path);
// Why the last read or save of this thread failed (empty after success).
QvoString WIOGetLastErrorText();
// The document's drawing as the native XML: equal content, equal text.
std::string DocumentToCanonicalXml(const CDrawlibDoc* document);
// A drawing as a native container in memory (the clipboard's data).
int WIOWriteDrawingToBuffer(const CDrawModel& model, std::vector<unsigned char>& bytes);
// The drawing such a container holds, read with every check; null (the
// reason in the last error) when refused.
std::unique_ptr<CDrawModel> WIOReadDrawingFromBuffer(const std::vector<unsigned char>& bytes);
// Reads the keywords and notes stored in a native drawing; WIO_OK when read.
int WIOGetKeywordsNotes(const QvoString& path, QvoString& keywords, QvoString& notes);

// How a file is to be opened: 0 a drawing the engine opens itself, 1 through
// an import filter, 2 through a conversion, 3 a file of a kind that cannot be
// opened, 4 a file that cannot be read. A native container is a drawing
// whatever its name; a file with a drawing's extension that holds anything
// else (but nothing at all) cannot be opened.
enum DrawFileType : int {
    DRAW_FILE_NATIVE = 0,
    DRAW_FILE_IMPORT = 1,
    DRAW_FILE_CONVERSION = 2,
    DRAW_FILE_UNSUPPORTED = 3,
    DRAW_FILE_UNREADABLE = 4,
};
int FIOGetDrawFileType(const QvoString& path, int fileTypeIndex);

// A file with a native extension that is not a native container.
bool TUZ_DDEIsFileADrawFile(const QvoString& path);
// The zipped native format: a native container by its content (a zip whose
// first entry is the native mimetype), whatever its extension.
bool TUZ_DDEIsFilePXAX(const QvoString& path);

// True for the native drawing, template and pattern extensions.
bool FLTFileIsADrawFile(const QvoString& path);
// Counts one use of the file's format (usage statistics).
void FLTTrackFileFormatUse(const QvoString& path);
// Records why a read or save of this thread failed and answers the code
// (for the engine's readers of other containers).
int WIOFail(int code, const std::string& why);
