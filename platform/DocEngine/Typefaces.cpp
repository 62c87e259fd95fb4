/*
 * Gives font families numbers that hold for the life of the process. The list is read from
 * fontconfig on first use; a number is simply an index into it. Names are therefore only added at
 * the end, and both lookups hold the table's mutex. The same family can have another number on
 * another machine or in a later run.
 */
#include "DocEngine/Typefaces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cwctype>
#include <mutex>
#include <vector>

namespace {

bool LessNoCase(const QvoString& a, const QvoString& b) {
    return std::lexicographical_compare(a.view().begin(), a.view().end(), b.view().begin(), b.view().end(),
                                        [](wchar_t x, wchar_t y) { return std::towlower(x) < std::towlower(y); });
}

std::vector<QvoString> MachineFamilies() {
    std::vector<QvoString> families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // Takes the first family name of each font. The string belongs to the pattern, so it is
        // converted before the font set is destroyed.
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
            families.push_back(QvoString::FromUtf8(reinterpret_cast<const char*>(family)));
    }
    if (fonts) FcFontSetDestroy(fonts);
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    std::sort(families.begin(), families.end(), LessNoCase);
    // Several fonts can share a family; unique drops only neighbours, so the sort has to come
    // first.
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

struct Table {
    std::mutex lock;
    std::vector<QvoString> names = MachineFamilies();
};

Table& Names() {
    static Table table;
    return table;
}

}  // namespace

int TypefaceNumber(const QvoString& family) {
    Table& table = Names();
    std::lock_guard<std::mutex> hold(table.lock);
    auto found = std::find(table.names.begin(), table.names.end(), family);
    // Appended out of sorted order on purpose, since inserting in the middle would shift numbers
    // already given out. With families 0 to 2 known, a new one gets 3, and 3 again when next
    // asked.
    if (found == table.names.end()) found = table.names.insert(table.names.end(), family);
    return static_cast<int>(found - table.names.begin());
}

QvoString TypefaceName(int number) {
    Table& table = Names();
    std::lock_guard<std::mutex> hold(table.lock);
    // Returns the name by value, because a later addition may move the list's storage.
    return number >= 0 && static_cast<size_t>(number) < table.names.size() ? table.names[number] : QvoString();
}
