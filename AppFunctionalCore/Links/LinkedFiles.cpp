#include "AppFunctionalCore/Links/LinkedFiles.h"

#include <filesystem>
#include <system_error>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/OleObjects.h"

QvoString GetBitmapLinkedFile(const NodeData& data) {
    if (data.objectType != OBJ_BITMAP_IMAGE) return QvoString();
    return data.geometry.bitmap->linkedFile;
}

QvoString GetOleLinkPath(const NodeData& data) {
    if (data.objectType != OBJ_OLE) return QvoString();
    const auto& properties = *data.properties;
    const auto it = properties.find(kOleLinkProperty);
    return it == properties.end() ? QvoString() : it->second;
}

bool LinkedFileExists(const QvoString& path) {
    if (path.IsEmpty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error);
}

FileEntryClass ClassifyLinkedObject(const NodeData* data, bool oleEntry) {
    FileEntryClass result;
    if (!data) return result;
    if (oleEntry) {
        const QvoString source = GetOleLinkPath(*data);
        result.missing = !source.IsEmpty() && !LinkedFileExists(source);
        return result;
    }
    const QvoString file = GetBitmapLinkedFile(*data);
    if (file.IsEmpty()) return result;
    result.isFile = true;
    result.linkKind = 1;
    result.missing = !LinkedFileExists(file);
    return result;
}
