// The document tree as the XML of the native file (docs/NativeFileFormat.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "DocEngine/DrawModel.h"
#include "Platform/QvoString.h"

struct NativeDocumentInfo {
    QvoString keywords;
    QvoString notes;
};

// The native XML of the drawing; equal drawings give equal text.
std::string DrawModelToXml(const CDrawModel& model, const NativeDocumentInfo& info);

struct NativeXmlReadResult {
    std::unique_ptr<CDrawModel> model;  // null on error
    NativeDocumentInfo info;
    std::string error;                  // why the text was refused
};
NativeXmlReadResult DrawModelFromXml(std::string_view xml);
