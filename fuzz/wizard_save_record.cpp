// The output-preparation wizard's save record: its kind, its texts (the
// preset names, terminated or not within their units) and an unterminated
// file name, for a fresh two-page drawing written into the fuzz home.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/PageOrder.h"
#include "FuzzSupport.h"
#include "datasources/AppData/PrintWizardSave.h"

namespace {

// Fills the field from the bytes, two to a unit, with no terminator added.
size_t FillUnits(char16_t* field, size_t units, const uint8_t* data, size_t size) {
    size_t used = std::min(units, size / 2);
    for (size_t i = 0; i < used; ++i) field[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    return used * 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    CDrawlibDoc document;
    if (!document.OnNewDocument() || !InsertPages(&document, 1, false, 1)) std::abort();
    PRNSAVEFILEINFO record;
    record.document = &document;
    record.kind = data[0] % 3;
    record.result = -7;
    const std::u16string path =
        QvoString::FromUtf8(FuzzSupport::Home() + (record.kind == 1 ? "/wizard.pdf" : "/wizard.pxa")).ToUtf16();
    if (path.size() >= kWizardTextUnits) std::abort();
    std::copy(path.begin(), path.end(), record.fileName);
    if (data[1] & 1) std::fill(std::begin(record.fileName), std::end(record.fileName), u'x');
    size_t used = 2 + FillUnits(record.pdfSettings, kWizardTextUnits, data + 2, size - 2);
    char16_t override[kWizardTextUnits + 1] = {};
    FillUnits(override, kWizardTextUnits + 1, data + used, size - used);
    record.pdfOverride = (data[1] & 2) ? override : nullptr;
    SaveFileForWizard(&record);
    const bool answered = record.kind == 2 ? record.result == -7
                          : record.kind == 1 ? (record.result == 0 || record.result == 1)
                                             : record.result >= WIO_OK && record.result <= WIO_BAD_ARGUMENT;
    FuzzSupport::Require(answered, "the result field holds an answer of the request's kind");
    FuzzSupport::Require(!(data[1] & 1) || record.kind == 2 || record.result != (record.kind == 1 ? 1 : WIO_OK),
                         "a file name without terminator is refused");
    return 0;
}
