// The document tree as the XML of the native file (docs/NativeFileFormat.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "DocEngine/DrawModel.h"
#include "DocEngine/DocumentInfo.h"
#include "Strings/QvoString.h"

// The version this writer writes; the reader reads 1.x (converted) and 2.x.
inline constexpr const char* kNativeXmlVersion = "2.0";
inline constexpr int kNativeXmlMajor = 2;

// What the reader accepts at most.
struct NativeXmlLimits {
    static constexpr size_t kMaxTags = size_t(1) << 23;      // '<' in the text
    static constexpr size_t kMaxObjects = 1000000;
    static constexpr int kMaxGroupDepth = 256;               // groups and link groups within each other
    static constexpr int kMaxKeptDepth = 32;                 // levels of a kept element of a newer file
};

// The native XML of the drawing; equal drawings give equal text.
std::string DrawModelToXml(const CDrawModel& model, const NativeDocumentInfo& info);

struct NativeXmlReadResult {
    std::unique_ptr<CDrawModel> model;  // null on error
    NativeDocumentInfo info;
    std::string error;                  // why the text was refused
};
NativeXmlReadResult DrawModelFromXml(std::string_view xml);
