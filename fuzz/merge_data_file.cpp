// Merge data file text as the three readers take it: the first byte picks
// count-first text, a delimited table or rich text, the rest are the file.
// What a reader accepts, written in the same format and read again, gives
// the same lines: writing and reading reach a fixed point.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AppFunctionalCore/PrintMerge/MergeFileText.h"
#include "AppFunctionalCore/PrintMerge/RtfMergeText.h"
#include "FuzzSupport.h"

namespace {

enum Format { kCountFirst, kDelimited, kRichText };

QvoString Join(const std::vector<QvoString>& lines) {
    QvoString text;
    for (const QvoString& line : lines) text += line + L"\r\n";
    return text;
}

bool ReadText(Format format, std::wstring_view text, PrintMergeData& data) {
    return format == kCountFirst ? MergeFileText::ReadCountFirst(text, data)
                                 : MergeFileText::ReadDelimited(text, data, L"Unnamed");
}

bool Read(Format format, std::string_view bytes, PrintMergeData& data) {
    if (format == kRichText) {
        auto paragraphs = RtfMergeText::ReadParagraphs(bytes);
        if (!paragraphs) return false;
        size_t first = 0;
        while (first < paragraphs->size() && (*paragraphs)[first].Trimmed().empty()) ++first;
        paragraphs->erase(paragraphs->begin(), paragraphs->begin() + long(first));
        return MergeFileText::ReadCountFirst(Join(*paragraphs).view(), data);
    }
    auto text = MergeFileText::DecodeFileBytes(bytes);
    return text && ReadText(format, text->view(), data);
}

std::string Write(Format format, const PrintMergeData& data) {
    if (format == kRichText) return RtfMergeText::Encode(MergeFileText::CountFirstLines(data));
    return MergeFileText::EncodeFileText(
        Join(format == kCountFirst ? MergeFileText::CountFirstLines(data) : MergeFileText::DelimitedLines(data)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Format format = Format(data[0] % 3);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    PrintMergeData first;
    if (!Read(format, bytes, first)) return 0;
    const std::string written = Write(format, first);
    PrintMergeData second;
    FuzzSupport::Require(Read(format, written, second), "what was read and written reads again");
    FuzzSupport::Require(Write(format, second) == written, "writing and reading reach a fixed point");
    return 0;
}
