// The asset lists the asset manager hands over for import: fields separated
// by ";". A field beginning "COMPSOURCE=" names the asset source of the path
// in the field after it; one beginning "WATERMARK=" marks that path as
// watermarked; any other field is a path of its own. Empty fields are
// skipped, never the end of the list.
#pragma once

#include <string_view>
#include <vector>

#include "Strings/QvoString.h"

struct AssetListItem {
    QvoString path;
    bool watermark = false;
    QvoString source;  // the text after the marker; empty for a plain path
    // An item of an asset source whose name is given: the user confirms it first.
    bool AsksFirst() const { return !watermark && !source.IsEmpty(); }
};

// The most items one list may hand over.
inline constexpr size_t kMostAssetListItems = 4096;

// False, with `error` set and `items` empty, for a list of more items than
// kMostAssetListItems. A marker at the end of the list, with no path after
// it, gives no item.
bool ParseAssetList(std::wstring_view text, std::vector<AssetListItem>& items, QvoString& error);
