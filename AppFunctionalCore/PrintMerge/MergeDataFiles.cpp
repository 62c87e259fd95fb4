/*
 * Moves merge data between disk files and a PrintMergeData. Loading picks a reader by the
 * extension of the data's source; the reader clears the old fields and records, checks the size,
 * decodes the bytes and lets the MergeFileText parsers fill the data as they go, so a load that
 * fails midway can leave it partly filled. Saving runs the other way: all lines are built and
 * encoded in memory before a single write to the save path. Failures end in one helper that shows
 * the message.
 */
#include "AppFunctionalCore/PrintMerge/MergeDataFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "AppFunctionalCore/PrintMerge/MergeFileText.h"
#include "AppFunctionalCore/PrintMerge/RtfMergeText.h"
#include "Component/MessageMgr.h"
#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

using namespace MergeDataFileMessages;

// Yields 0 so that callers can show the message and return the failure in one expression.
int Fail(const wchar_t* message) {
    QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(message));
    return 0;
}

// Lower-cased because the callers compare with lower-case literals: "LIST.CSV" is taken as ".csv".
QvoString ExtensionOf(const QvoString& path) { return SystemIO::Path::GetExtension(path).ToLower(); }

// The file's bytes, or nothing when it cannot be read or is larger than a
// merge file may be.
std::optional<std::string> ReadBytes(const QvoString& path) {
    std::error_code error;
    // The size is checked before reading, so an oversized file never reaches memory. This overload
    // reports a missing file through `error` instead of throwing.
    const auto size = std::filesystem::file_size(std::filesystem::path(path.ToUtf8()), error);
    if (error || size > MergeFileText::kMaxFileBytes) return std::nullopt;
    std::string bytes;
    if (!SystemIO::File::ReadAll(path, bytes)) return std::nullopt;
    return bytes;
}

QvoString JoinLines(const std::vector<QvoString>& lines) {
    QvoString text;
    for (const QvoString& line : lines) text += line + L"\r\n";
    return text;
}

int Write(const QvoString& path, const std::string& bytes) {
    return SystemIO::File::WriteAtomic(path, bytes) ? 1 : Fail(kCannotOpenOrWrite);
}

}  // namespace

int LoadMergeDataFile(PrintMergeData& data) {
    const QvoString extension = ExtensionOf(data.source);
    if (extension == L".txt" || extension == L".csv") return ReadTextMergeFile(data);
    if (extension == L".rtf") return ReadRtfMergeFile(data);
    // No reader has run yet, so the fields and records already held stay as they were.
    return Fail(kUnreadable);
}

int ReadTextMergeFile(PrintMergeData& data) {
    data.ClearFieldsAndRecords();
    if (!SystemIO::File::Exists(data.source)) return Fail(kCannotOpenOrWrite);
    const std::optional<std::string> bytes = ReadBytes(data.source);
    if (!bytes) return Fail(kCannotOpenOrWrite);
    const std::optional<QvoString> text = MergeFileText::DecodeFileBytes(*bytes);
    if (!text) return Fail(kUnreadable);
    const std::wstring_view view = text->view();
    const std::wstring_view firstLine = view.substr(0, view.find_first_of(L"\r\n"));
    // Only ".txt" can be count-first: a first line "3" there is a count, while in a ".csv" it is a
    // field named 3.
    const bool countFirst = ExtensionOf(data.source) == L".txt" && MergeFileText::IsCountLine(firstLine);
    const bool read = countFirst ? MergeFileText::ReadCountFirst(view, data)
                                 : MergeFileText::ReadDelimited(view, data, Framework::Resources::GetString(kUnnamedField));
    return read ? 1 : Fail(kUnreadable);
}

int ReadRtfMergeFile(PrintMergeData& data) {
    data.ClearFieldsAndRecords();
    const std::optional<std::string> bytes = ReadBytes(data.source);
    if (!bytes) return Fail(kUnreadable);
    std::optional<std::vector<QvoString>> paragraphs = RtfMergeText::ReadParagraphs(*bytes);
    if (!paragraphs) return Fail(kUnreadable);
    // The count is the first paragraph with text in it.
    size_t first = 0;
    while (first < paragraphs->size() && (*paragraphs)[first].Trimmed().empty()) ++first;
    // The parser takes the count from the first line alone, so leading empty paragraphs would read
    // as a count of 0.
    paragraphs->erase(paragraphs->begin(), paragraphs->begin() + long(first));
    return MergeFileText::ReadCountFirst(JoinLines(*paragraphs).view(), data) ? 1 : Fail(kUnreadable);
}

int WriteTextMergeFile(const PrintMergeData& data) {
    return Write(data.savePath, MergeFileText::EncodeFileText(JoinLines(MergeFileText::CountFirstLines(data))));
}

int WriteCsvMergeFile(const PrintMergeData& data) {
    return Write(data.savePath, MergeFileText::EncodeFileText(JoinLines(MergeFileText::DelimitedLines(data))));
}

int WriteRtfMergeFile(const PrintMergeData& data) {
    return Write(data.savePath, RtfMergeText::Encode(MergeFileText::CountFirstLines(data)));
}
