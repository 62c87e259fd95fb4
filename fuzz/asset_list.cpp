// An asset list the asset manager hands over for import (UTF-8 bytes). A
// refused list has a reason and no items; a read one has no empty paths and
// never more items than the list has fields.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Strings/QvoString.h"
#include "datasources/AssetManager/AssetList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString text = QvoString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<AssetListItem> items;
    QvoString error;
    if (!ParseAssetList(text.view(), items, error)) {
        FuzzSupport::Require(!error.IsEmpty() && items.empty(), "a refusal has a reason and no items");
        return 0;
    }
    const size_t fields = static_cast<size_t>(std::count(text.view().begin(), text.view().end(), L';')) + 1;
    FuzzSupport::Require(items.size() <= fields && items.size() <= kMostAssetListItems, "no more items than fields");
    for (const AssetListItem& item : items)
        FuzzSupport::Require(!item.path.IsEmpty(), "every item has a path");
    return 0;
}
