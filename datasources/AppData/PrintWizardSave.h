// Writing a document for the output-preparation wizard, which fires
// "SBWizardSaveFile" with a save record: as a native drawing (kind 0) or
// as a PDF (kind 1). The record's result field is the only answer.
#pragma once

#include <cstddef>
#include <cstdint>

class IDrawDocComponent;
namespace QvoUtl {
class ITaskProgress;
}

inline constexpr size_t kWizardTextUnits = 260;

// The layout the wizard fills (UTF-16 texts, zero-terminated within their
// 260 units).
struct PRNSAVEFILEINFO {
    IDrawDocComponent* document = nullptr;
    char16_t fileName[kWizardTextUnits] = {};
    std::uint32_t kind = 0;     // 0 native drawing, 1 PDF, others: nothing is done
    std::uint32_t version = 0;  // native drawing: the file version asked for
    std::uint8_t reserved[8] = {};
    QvoUtl::ITaskProgress* progress = nullptr;  // native drawing; may be null
    char16_t pdfSettings[kWizardTextUnits] = {};  // PDF: the settings preset's name
    std::int32_t result = 0;
    std::uint32_t reserved2 = 0;
    const char16_t* pdfOverride = nullptr;  // PDF: a preset for this export only; may be null
};
static_assert(offsetof(PRNSAVEFILEINFO, fileName) == 8);
static_assert(offsetof(PRNSAVEFILEINFO, kind) == 528);
static_assert(offsetof(PRNSAVEFILEINFO, version) == 532);
static_assert(offsetof(PRNSAVEFILEINFO, progress) == 544);
static_assert(offsetof(PRNSAVEFILEINFO, pdfSettings) == 552);
static_assert(offsetof(PRNSAVEFILEINFO, result) == 1072);
static_assert(offsetof(PRNSAVEFILEINFO, pdfOverride) == 1080);

// Native drawing: the writer's result (WIO_BAD_ARGUMENT without a document
// or file name). PDF: 1 when written, else 0. A text that is not
// terminated within its units is refused like a missing one.
void SaveFileForWizard(PRNSAVEFILEINFO* record);
