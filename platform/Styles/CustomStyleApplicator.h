// An object that receives the style a style editor makes instead of the
// document's objects: the editor, bound to it, applies its properties to
// the applicator's styles.
#pragma once

#include <map>
#include <vector>

#include "Styles/Style.h"

namespace Styles {

// A style editor as an applicator sees it.
class IStyleEditor {
public:
    virtual ~IStyleEditor() = default;
    // Applies the editor's properties of the given categories to the styles.
    virtual void ApplyPropertiesTo(const std::vector<Style*>& styles, bool overwrite,
                                   const std::vector<PropertyKey>& categories,
                                   std::map<PropertyKey, QvoString>& scratch) = 0;
};

class ICustomStyleApplicator {
public:
    virtual ~ICustomStyleApplicator() = default;
    virtual void ApplyStyle(void* target, IStyleEditor* editor) = 0;
    // Sets the properties the paths name from `values` on style `index`.
    virtual void SetProperties(int index, const std::vector<PropertyPath>& keys, const Style* values) = 0;
    virtual std::vector<PropertyKey> GetCategories() const = 0;
};

}  // namespace Styles
