// The style commands handed to the tool libraries. Styles are named in
// the document's style sheet (DocEngine/StyleSets.h); a target style set is
// named, a source style is given whole. Each call that changes styles is
// one undo step, and the objects following a changed style set change with
// it; "StylePropertiesChange" tells the style tools afterwards.
#pragma once

#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Styles/Style.h"

class CDrawlibDoc;
class WFillHandle;
class WOutlineHandle;

class IQZStyleCommands {
public:
    virtual ~IQZStyleCommands() = default;
    // The style-set names of the selection; with the application's
    // default-styles switch on (and `noDefaults` false) the apply-to-default
    // question chooses among the default styles. True when any.
    virtual bool GetSelectionStyleNames(CDrawlibDoc* document, std::vector<QvoString>& names, bool noDefaults,
                                        bool includeDefaults) = 0;
    // Makes `style` the parent of each named style set (a style set), or of
    // its sub-style of the style's category (a single-category style).
    virtual void ApplyParentStyle(CDrawlibDoc* document, const Styles::Style& style, const std::vector<QvoString>& names) = 0;
    // Copies the paths (none: those the source sets) from the source into
    // the named style sets.
    virtual void CopyStyleProperties(CDrawlibDoc* document, const Styles::Style* source, const std::vector<QvoString>& names,
                                     std::vector<Styles::PropertyPath> paths, bool copy) = 0;
    virtual void CopyStyleToSelection(CDrawlibDoc* document, const Styles::Style* source) = 0;
    // The fill (uniform or none) or outline (width and colour) into the named
    // style sets; the flags are the tool's and pass unused.
    virtual void ApplyFillToStyles(CDrawlibDoc* document, const WFillHandle* fill, const std::vector<QvoString>& names,
                                   unsigned flags) = 0;
    virtual void ApplyOutlineToStyles(CDrawlibDoc* document, const WOutlineHandle* outline,
                                      const std::vector<QvoString>& names, unsigned flags) = 0;
    // The colour as fill colour (first flag) and outline colour (second).
    virtual void ApplyColorToStyles(CDrawlibDoc* document, const CLR_COLORSPEC& color, bool fillColor, bool outlineColor,
                                    const std::vector<QvoString>& names) = 0;
    // The preset's properties onto the objects; false without such a preset.
    virtual bool ApplyStylePreset(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects,
                                  const QvoString& category, const QvoString& presetName) = 0;
    // The preset's sub-styles into the style sets named (a sub-style's name
    // stands for its style set); false without such a preset.
    virtual bool ApplyStylePresetToStyles(CDrawlibDoc* document, const std::vector<QvoString>& styles,
                                          const QvoString& category, const QvoString& presetName) = 0;
};

class CDrawStyleCommands final : public IQZStyleCommands {
public:
    bool GetSelectionStyleNames(CDrawlibDoc* document, std::vector<QvoString>& names, bool noDefaults,
                                bool includeDefaults) override;
    void ApplyParentStyle(CDrawlibDoc* document, const Styles::Style& style, const std::vector<QvoString>& names) override;
    void CopyStyleProperties(CDrawlibDoc* document, const Styles::Style* source, const std::vector<QvoString>& names,
                             std::vector<Styles::PropertyPath> paths, bool copy) override;
    void CopyStyleToSelection(CDrawlibDoc* document, const Styles::Style* source) override;
    void ApplyFillToStyles(CDrawlibDoc* document, const WFillHandle* fill, const std::vector<QvoString>& names,
                           unsigned flags) override;
    void ApplyOutlineToStyles(CDrawlibDoc* document, const WOutlineHandle* outline, const std::vector<QvoString>& names,
                              unsigned flags) override;
    void ApplyColorToStyles(CDrawlibDoc* document, const CLR_COLORSPEC& color, bool fillColor, bool outlineColor,
                            const std::vector<QvoString>& names) override;
    bool ApplyStylePreset(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects, const QvoString& category,
                          const QvoString& presetName) override;
    bool ApplyStylePresetToStyles(CDrawlibDoc* document, const std::vector<QvoString>& styles, const QvoString& category,
                                  const QvoString& presetName) override;
};
