// Fill/outline and text presets ("*.pst" in the "FillOutline" and "Text"
// preset folders). A preset file is a small native drawing whose first
// suitable object carries the attributes: its fill and outline, or its first
// character's and first paragraph's attributes. So the preset keeps every
// attribute the native file keeps, and is read with the native reader's
// checks.
#pragma once

#include <optional>
#include <vector>

#include "DocEngine/DrawFill.h"
#include "DocEngine/DrawOutline.h"
#include "DocEngine/DrawText.h"
#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;
class CDrawModel;

enum class AttributePresetKind { FillOutline, Text };

struct AttributePreset {
    AttributePresetKind kind = AttributePresetKind::FillOutline;
    Fill fill;                     // fill/outline presets
    Outline outline;
    CharAttributes characters;     // text presets
    ParagraphAttributes paragraph;
};

// Larger preset files are refused unread.
inline constexpr size_t kMaxAttributePresetFileSize = size_t(4) << 20;

// The preset the bytes hold; none, with the reason in `error`, when they are
// too many, no native drawing, or hold no object of the kind.
std::optional<AttributePreset> ReadAttributePreset(AttributePresetKind kind, const std::vector<unsigned char>& bytes,
                                                   QvoString* error = nullptr);
// The same for a file; a missing one is refused too.
std::optional<AttributePreset> ReadAttributePresetFile(AttributePresetKind kind, const QvoString& path,
                                                       QvoString* error = nullptr);
bool WriteAttributePresetFile(const AttributePreset& preset, const QvoString& path, QvoString* error = nullptr);

// Whether an object gives and takes presets of the kind: an unlocked shape
// or text for fill/outline presets, an unlocked text for text presets.
bool CanTakeAttributePreset(AttributePresetKind kind, const NodeData& data);
// The preset made of the object's attributes.
AttributePreset AttributePresetOf(AttributePresetKind kind, const NodeData& data);
// The selection test: `count` is the number of selected objects; true when
// exactly one is selected and it can take the kind.
bool IsValidSelectionForAttributePreset(AttributePresetKind kind, const CDrawModel& model, int& count);
// Gives the object the preset's attributes as one undo step; false (nothing
// logged) when it cannot take them or already has them.
bool ApplyAttributePreset(CDrawlibDoc& document, const WNodeHandle& node, const AttributePreset& preset);
// Writes a preset of the one selected object into `folder` (made when
// missing), named after the object when its name is a plain file name, else
// "Preset N", never over an existing file. Answers the new file's path;
// empty (the reason in `error`) when the selection test fails or the file
// cannot be written.
QvoString CreateAttributePresetFile(AttributePresetKind kind, const CDrawModel& model, const QvoString& folder,
                                    QvoString* error = nullptr);
