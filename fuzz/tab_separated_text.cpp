// Tab-separated text from the clipboard, as the object data manager pastes
// it: parsed into lines of cells; each cell written back the way a copy
// writes it must parse to the same lines again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "objectmanager/DataGrid/ObjectDataSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString text = QvoString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::vector<QvoString>> lines = ParseTabSeparated(text);
    QvoString written;
    for (const std::vector<QvoString>& line : lines) {
        for (size_t c = 0; c < line.size(); ++c) written += (c ? L"\t" : L"") + QuoteTabSeparatedCell(line[c]);
        written += L"\r\n";
    }
    FuzzSupport::Require(ParseTabSeparated(written) == lines, "copied cells paste back unchanged");
    return 0;
}
