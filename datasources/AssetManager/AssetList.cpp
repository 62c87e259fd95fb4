/*
 * Splits an asset list into fields and pairs each marker field with the path after it. The fields
 * are views into the caller's text, and the items hold strings of their own.
 */
#include "datasources/AssetManager/AssetList.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kSourceMarker = L"COMPSOURCE=";
constexpr std::wstring_view kWatermarkMarker = L"WATERMARK=";

// The non-empty fields, in order.
std::vector<std::wstring_view> Fields(std::wstring_view text) {
    std::vector<std::wstring_view> fields;
    size_t start = 0;
    // For ";a;;b" the loop skips the empty fields at 0 and 3, keeps "a" and "b", and stops when
    // start reaches 6, past the size of 5.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(L';', start), text.size());
        if (end > start) fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

}  // namespace

bool ParseAssetList(std::wstring_view text, std::vector<AssetListItem>& items, QvoString& error) {
    items.clear();
    const std::vector<std::wstring_view> fields = Fields(text);
    for (size_t i = 0; i < fields.size(); ++i) {
        AssetListItem item;
        const std::wstring_view field = fields[i];
        const bool source = field.starts_with(kSourceMarker);
        const bool watermark = !source && field.starts_with(kWatermarkMarker);
        if (source || watermark) {
            // Steps onto the path, so the outer loop does not read it again as an item of its own.
            if (++i == fields.size()) break;  // a marker without its path
            item.source = QvoString(field.substr((source ? kSourceMarker : kWatermarkMarker).size()));
            item.watermark = watermark;
            item.path = QvoString(fields[i]);
        } else {
            item.path = QvoString(field);
        }
        // Tested before adding, so 4096 items pass and the next one empties the list.
        if (items.size() == kMostAssetListItems) {
            items.clear();
            error = QvoString::Format(L"The asset list holds more than %zu items.", kMostAssetListItems);
            return false;
        }
        items.push_back(std::move(item));
    }
    return true;
}
