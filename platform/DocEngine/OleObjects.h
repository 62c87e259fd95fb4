// Objects of other programs kept as data (type 10): the embedding's storage
// as compound-file bytes, its class and, for a link, its source, in the
// node's named properties (so undo and the native file keep them exactly),
// drawn from the presentation the storage carries. They are never activated.
#pragma once

#include <optional>
#include <string>

#include "DocEngine/DrawTypes.h"
#include "Ole/CompoundStorage.h"
#include "Win32/Guid.h"

inline constexpr const wchar_t* kOleStorageProperty = L"OleStorage";  // hex of the compound file
inline constexpr const wchar_t* kOleClassProperty = L"OleClass";      // "{...}"
inline constexpr const wchar_t* kOleLinkProperty = L"OleLinkSource";

// The object over the box (document units, y up) holding the storage; its
// presentation from the storage when it has one.
NodeData MakeOleObject(const std::string& storageBytes, const GUID& clsid, const QvoString& linkSource, double x,
                       double y, double w, double h);
// The storage bytes an OLE object keeps; none for another node or damaged data.
std::optional<std::string> OleObjectStorage(const NodeData& data);

// The picture of the storage's first presentation stream ("\2OlePres000")
// when it is a device-independent bitmap the raster layer reads.
std::optional<BitmapContent> ReadOlePresentation(const CompoundStorage::Storage& storage);
