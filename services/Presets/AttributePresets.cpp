/*
 * Moves fill/outline and text attributes between drawing objects and preset files. Reading parses
 * the bytes into a temporary CDrawModel, finds the first suitable object and copies its attributes
 * into an AttributePreset; writing builds a one-object model around the preset and serializes
 * that. Creating a file from a selection joins the steps: test the selection, make the folder,
 * pick a free path, extract, write. Applying compares first, then changes the object in one logged
 * step. CanTakeAttributePreset is the common gate for samples, selections and targets.
 */
#include "services/Presets/AttributePresets.h"

#include <fstream>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "services/Presets/PresetManager.h"

namespace {

constexpr const wchar_t* kPresetExtension = L".pst";
// What a text preset's sample object shows.
constexpr const wchar_t* kTextSample = L"Aa";
// New presets named "Preset N" stop looking for a free N here.
constexpr int kMaxNumberedName = 10000;

// Callers that do not want the reason pass null.
void SetError(QvoString* error, const wchar_t* text) {
    if (error) *error = text;
}

bool IsShape(int type) {
    return type == OBJ_RECTANGLE || type == OBJ_ELLIPSE || type == OBJ_CURVE || type == OBJ_POLYGON ||
           IsTextObjectType(type);
}

// The first object of the drawing (pages, layers and groups walked in
// order) that can give a preset of the kind.
const NodeData* FirstSample(const CDrawModel& model, AttributePresetKind kind) {
    const WNodeHandle root = model.GetRoot();
    // The walk starts below the root, which is not tested itself, and ends at a null handle. The
    // pointer answered belongs to the model, so the model must outlive its use.
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData* data = model.GetData(node);
        if (data && CanTakeAttributePreset(kind, *data)) return data;
    }
    return nullptr;
}

// The object a preset file holds: a shape with the fill and outline, or a
// short text with the attributes.
NodeData SampleObject(const AttributePreset& preset) {
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.geometry.w = data.geometry.h = 1;  // the native file keeps no empty box
    if (preset.kind == AttributePresetKind::FillOutline) {
        data.objectType = OBJ_RECTANGLE;
        data.fill = preset.fill;
        data.outline = preset.outline;
        return data;
    }
    data.objectType = OBJ_ARTISTIC_TEXT;
    TextContent& text = data.geometry.text.edit();
    text.text = kTextSample;
    // No runs are added, so the base attributes stand for both letters; AttributePresetOf asks for
    // position 0 when the file is read again.
    text.base = preset.characters;
    text.paragraphs = {preset.paragraph};
    return data;
}

// The object's name when it can be a file name, else the first free
// "Preset N" in the folder.
QvoString NewPresetPath(const QvoString& folder, const QvoString& objectName) {
    const auto pathOf = [&](const QvoString& name) {
        return SystemIO::Path::Combine(folder, name + kPresetExtension);
    };
    // An object named "Red" gives "Red.pst"; if that file exists already, the numbered names are
    // tried instead of overwriting it.
    if (!objectName.IsEmpty() && IsPlainPresetName(objectName) && !SystemIO::File::Exists(pathOf(objectName)))
        return pathOf(objectName);
    // Gaps are filled: with "Preset 1.pst" and "Preset 3.pst" present, the answer is "Preset
    // 2.pst".
    for (int n = 1; n <= kMaxNumberedName; ++n) {
        const QvoString path = pathOf(QvoString::Format(L"Preset %d", n));
        if (!SystemIO::File::Exists(path)) return path;
    }
    // All numbered names are taken; CreateAttributePresetFile turns the empty path into its "too
    // many presets" error.
    return QvoString();
}

}  // namespace

bool CanTakeAttributePreset(AttributePresetKind kind, const NodeData& data) {
    // The lock counts for sample objects in preset files too: FirstSample passes over a locked
    // object and goes on to the next.
    if (data.treeType != TREE_OBJECT || (data.flags & NODE_LOCKED)) return false;
    if (kind == AttributePresetKind::Text) return IsTextObjectType(data.objectType);
    return IsShape(data.objectType);
}

// Does not check the object: callers run CanTakeAttributePreset first. The fields of the other
// kind keep their defaults. A text gives just what holds at position 0, so one with a red first
// letter and blue others gives a red preset.
AttributePreset AttributePresetOf(AttributePresetKind kind, const NodeData& data) {
    AttributePreset preset;
    preset.kind = kind;
    if (kind == AttributePresetKind::FillOutline) {
        preset.fill = data.fill;
        preset.outline = data.outline;
    } else {
        const TextContent& text = data.geometry.text.get();
        preset.characters = text.AttributesAt(0);
        preset.paragraph = text.ParagraphAt(0);
    }
    return preset;
}

std::optional<AttributePreset> ReadAttributePreset(AttributePresetKind kind, const std::vector<unsigned char>& bytes,
                                                   QvoString* error) {
    // The limit is 4 << 20 = 4194304 bytes: a file of exactly that size passes, one byte more is
    // refused.
    if (bytes.size() > kMaxAttributePresetFileSize) {
        SetError(error, L"The preset file is too large.");
        return std::nullopt;
    }
    const std::unique_ptr<CDrawModel> model = WIOReadDrawingFromBuffer(bytes);
    if (!model) {
        if (error) *error = WIOGetLastErrorText();
        return std::nullopt;
    }
    const NodeData* sample = FirstSample(*model, kind);
    if (!sample) {
        SetError(error, L"The preset file holds no object a preset can be taken from.");
        return std::nullopt;
    }
    // The attributes are copied into the result here, before the model that owns the sample is
    // destroyed.
    return AttributePresetOf(kind, *sample);
}

std::optional<AttributePreset> ReadAttributePresetFile(AttributePresetKind kind, const QvoString& path,
                                                       QvoString* error) {
    // Read at most one byte past the limit, so a huge file is never loaded whole.
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    if (!file) {
        SetError(error, L"The preset file cannot be read.");
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(kMaxAttributePresetFileSize + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read early, and gcount tells how much arrived. A 10
    // MB file fills all 4194305 bytes, which ReadAttributePreset then refuses as too large.
    bytes.resize(static_cast<size_t>(file.gcount()));
    return ReadAttributePreset(kind, bytes, error);
}

bool WriteAttributePresetFile(const AttributePreset& preset, const QvoString& path, QvoString* error) {
    CDrawModel model;
    if (!model.BeginChanges()) return false;
    // The node is created between BeginChanges and EndChanges, and the change is closed whether or
    // not the creation worked.
    const bool made = !model.CreateNode(model.GetActiveLayer(), SampleObject(preset)).IsNull();
    model.EndChanges();
    std::vector<unsigned char> bytes;
    // A missing node is caught first, so an empty drawing is not serialized as a preset.
    if (!made || WIOWriteDrawingToBuffer(model, bytes) != WIO_OK) {
        SetError(error, L"The preset cannot be written.");
        return false;
    }
    std::string written;
    if (!SystemIO::File::WriteAtomic(path, std::string(bytes.begin(), bytes.end()), &written)) {
        if (error) *error = QvoString::FromUtf8(written);
        return false;
    }
    return true;
}

bool IsValidSelectionForAttributePreset(AttributePresetKind kind, const CDrawModel& model, int& count) {
    const std::vector<WNodeHandle> selection = model.GetSelection();
    // Set before the tests, so a caller can tell why the answer is false: 0 is no selection, 2 or
    // more too many, and 1 an object that cannot take the kind.
    count = static_cast<int>(selection.size());
    if (count != 1) return false;
    const NodeData* data = model.GetData(selection.front());
    return data && CanTakeAttributePreset(kind, *data);
}

bool ApplyAttributePreset(CDrawlibDoc& document, const WNodeHandle& node, const AttributePreset& preset) {
    const CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data || !CanTakeAttributePreset(preset.kind, *data)) return false;
    if (preset.kind == AttributePresetKind::FillOutline) {
        // Applying the same preset twice must not add an empty undo step.
        if (data->fill == preset.fill && data->outline == preset.outline) return false;
        return LogChangeInOneStep(document, TransactionKind::kApplyFillOutlinePreset, [&](CDrawModel& m) {
            return m.ModifyData(node, [&](NodeData& d) {
                d.fill = preset.fill;
                d.outline = preset.outline;
            });
        });
    }
    // Every character and paragraph takes the preset's attributes.
    TextContent text = data->geometry.text.get();
    text.base = preset.characters;
    // Runs would keep their own attributes over the base; without them the base holds for the
    // whole text.
    text.runs.clear();
    // A text without paragraph entries gets one, else the loop below would have nowhere to put the
    // preset's paragraph attributes.
    if (text.paragraphs.empty()) text.paragraphs.push_back(preset.paragraph);
    for (ParagraphAttributes& paragraph : text.paragraphs) paragraph = preset.paragraph;
    if (text == data->geometry.text.get()) return false;
    return LogChangeInOneStep(document, TransactionKind::kApplyTextPreset, [&](CDrawModel& m) {
        return m.ModifyData(node, [&](NodeData& d) { d.geometry.text.edit() = text; });
    });
}

QvoString CreateAttributePresetFile(AttributePresetKind kind, const CDrawModel& model, const QvoString& folder,
                                    QvoString* error) {
    int count = 0;
    if (!IsValidSelectionForAttributePreset(kind, model, count)) {
        SetError(error, L"Select one object to make a preset of.");
        return QvoString();
    }
    // Done after the selection test, so a refused selection leaves no new folder behind.
    if (folder.IsEmpty() || (!SystemIO::Folder::Exists(folder) && !SystemIO::Folder::Create(folder))) {
        SetError(error, L"The preset folder cannot be made.");
        return QvoString();
    }
    // Dereferenced without a test because the selection check above has found exactly one selected
    // object with data.
    const NodeData& data = *model.GetData(model.GetFirstSelected());
    const QvoString path = NewPresetPath(folder, data.name);
    if (path.IsEmpty()) {
        SetError(error, L"The preset folder holds too many presets.");
        return QvoString();
    }
    return WriteAttributePresetFile(AttributePresetOf(kind, data), path, error) ? path : QvoString();
}
