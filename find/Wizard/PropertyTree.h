// The find wizard's property tree: four groups (object kinds, fill, outline,
// effects), each with one item per criteria page, and the catalogue of those
// pages in tree order.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Guid.h"

class IDataContext;
class IPageHandler;

struct PropertyTreeItem {
    QvoString text;  // the resource text of the item's text GUID
    GUID pageGuid;
    std::vector<PropertyTreeItem> children;

    PropertyTreeItem(const wchar_t* textGuid, const GUID& page, std::vector<PropertyTreeItem> items = {});
};

// The text of a top-level item -> the texts of its checked children, in
// tree order. What the wizard and the find-objects page exchange.
using CheckedItemsMap = std::unordered_map<QvoString, std::vector<QvoString>>;

// Makes a criteria page in the data context (which owns it from then on)
// and answers its handler; null when it could not be added.
using CriteriaPageMaker = IPageHandler* (*)(IDataContext& context);

struct CataloguePage {
    const wchar_t* pageClass;
    const wchar_t* pageGuid;
    const wchar_t* textGuid;
    CriteriaPageMaker make;  // null: the item shows, with no page behind it
};

// A page for an add-on object kind, chosen by the kind's name: the resource
// text of `nameGuid`, compared case-sensitively.
struct CatalogueAddOnPage {
    const wchar_t* nameGuid;
    CataloguePage page;
};

struct CatalogueGroup {
    const wchar_t* textGuid;
    std::span<const CataloguePage> pages;
};

namespace PropertyTreeCatalogue {
// The page GUID the four group items share; no page is registered under it.
inline constexpr const wchar_t* kGroupPageGuid = L"713592d0-ac41-74ad-4d24-020320447023";
// The four groups in tree order (the object kinds' add-on items aside).
std::span<const CatalogueGroup> Groups();
std::span<const CatalogueAddOnPage> AddOnPages();
GUID PageGuid(const wchar_t* text);
}  // namespace PropertyTreeCatalogue
