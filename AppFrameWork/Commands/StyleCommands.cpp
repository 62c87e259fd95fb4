/*
 * Changes named style sets of a document's style sheet from a style, fill, outline, colour or
 * preset. The methods that do so follow one path: fetch the named sets with GetStylesets, edit
 * them, gather the edited ones in `changed` and hand these to LogIfAny, so that one call logs them
 * together. The fill, outline and selection commands build on CopyStyleProperties, which also
 * broadcasts the change. ApplyStylePreset differs in working on objects rather than on named sets.
 */
#include "AppFrameWork/Commands/StyleCommands.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/FillOutlineHandles.h"
#include "DocEngine/StyleSets.h"
#include "DocEngine/TransactionKinds.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/IAppFramework.h"
#include "Styles/StylePresets.h"
#include "datasources/Styles/StylesSources.h"

namespace {

const wchar_t kStylePropertiesChange[] = L"StylePropertiesChange";

// An empty list logs nothing, so a command that changed no set leaves no transaction behind.
void LogIfAny(CDrawlibDoc* document, const std::vector<Styles::Style>& changed, int kind, const QvoString& name) {
    if (!changed.empty()) LogModifyStyles(document, changed, kind, name);
}

// Compares the text exactly: a property that is absent or "0" reads as zero, "0.0" does not.
bool ReadsAsZero(const QvoString* value) { return !value || *value == L"0"; }

}  // namespace

bool CDrawStyleCommands::GetSelectionStyleNames(CDrawlibDoc* document, std::vector<QvoString>& names, bool noDefaults,
                                                bool includeDefaults) {
    // Emptied first, so a document that is null or no WQZDoc gives false and no names.
    names.clear();
    auto* doc = dynamic_cast<WQZDoc*>(document);
    WSelectionInfo* selection = doc ? doc->GetSelectionInfo() : nullptr;
    if (!selection) return false;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const bool useDefaults = !noDefaults && app && app->GetAppPrefs().GetApplyToDefaultStyles();
    names = selection->GetAppliedStyleNames(true, false);
    // With the switch in effect the default styles stay in, for the data source below to settle.
    if (!useDefaults && !includeDefaults) std::erase_if(names, [](const QvoString& name) { return IsDefaultStyle(name); });
    if (useDefaults) {
        // The dialog's own source when the user interface holds one.
        IAppFramework* framework = IAppFramework::GetInstance();
        auto* bound = framework && framework->IsRunning()
                          ? dynamic_cast<ApplyToDefaultStylesDS*>(
                                framework->FindDataSource(ApplyToDefaultStylesDS::GetRegisteredName()))
                          : nullptr;
        // Used when the framework is not running or holds no such source, so the names are settled
        // either way.
        ApplyToDefaultStylesDS own;
        (bound ? *bound : own).OnStyleDefaultsChange(names, document, includeDefaults);
    }
    return !names.empty();
}

void CDrawStyleCommands::ApplyParentStyle(CDrawlibDoc* document, const Styles::Style& style,
                                          const std::vector<QvoString>& names) {
    // A parent the sheet does not hold would leave its children nothing to inherit.
    Styles::Style inSheet;
    // The category must match too: a style of the same name in another category does not count.
    if (!STYGetStyle(document, style.GetName(), inSheet) || inSheet.GetCategoryName() != style.GetCategoryName()) return;
    std::vector<Styles::Style> changed;
    for (Styles::Style& set : GetStylesets(document, names)) {
        if (set.GetName() == style.GetName()) continue;
        if (style.IsStyleSet()) {
            // A refused set is left as it is; the rest still get the parent.
            if (!STYCanBeParent(document, set.GetName(), style.GetName())) continue;
            Styles::Style oldParent;
            // The old parent is fetched before SetParent below replaces its name, since the walk
            // needs what it supplied.
            const bool hadParent = !set.GetParent().IsEmpty() && GetStyleset(document, set.GetParent(), oldParent);
            if (hadParent) oldParent = STYResolveStyleset(document, oldParent);
            const auto categories = set.GetSubstyles();  // a copy: the walk replaces sub-styles
            for (const auto& [category, sub] : categories) {
                // A category the new parent covers is emptied, so that the parent's look shows
                // through. One it lacks takes over the old parent's properties, unless its
                // sub-style has a parent of its own. Moving from a parent with fill and outline to
                // one with just a fill thus empties the fill and merges the old outline in.
                if (style.GetSubstyle(category)) set.SetSubstyle(Styles::Style(category));
                else if (hadParent && sub.GetParent().IsEmpty())
                    if (const Styles::Style* look = oldParent.GetSubstyle(category))
                        set.GetSubstyle(category, false)->MergeProperties(*look, false);
            }
            set.SetParent(style.GetName());
        } else {
            // With false a missing sub-style comes back null rather than being made, and the set
            // is passed over.
            Styles::Style* sub = set.GetSubstyle(style.GetCategoryName(), false);
            if (!sub) continue;
            // The sub-style's own properties would otherwise hide those of the new parent.
            sub->ClearProperties();
            sub->SetParent(style.GetName());
        }
        changed.push_back(std::move(set));
    }
    LogIfAny(document, changed, TransactionKind::kStyleReparent, QvoString());
}

void CDrawStyleCommands::CopyStyleProperties(CDrawlibDoc* document, const Styles::Style* source,
                                             const std::vector<QvoString>& names, std::vector<Styles::PropertyPath> paths,
                                             bool copy) {
    if (!source || !document) return;
    // No paths means all that the source overrides; a source overriding nothing ends here, without
    // a broadcast.
    if (paths.empty()) paths = Styles::GetOverriddenPropertyPaths(*source);
    if (paths.empty()) return;
    const Styles::PropertyKey& category = source->GetCategoryName();
    const bool fill = category == Styles::FillStyleCategoryName, outline = category == Styles::OutlineStyleCategoryName;
    std::vector<Styles::Style> changed;
    for (Styles::Style& set : GetStylesets(document, names)) {
        // A style-set source is copied by sub-style and `paths` does not narrow it; a
        // single-category source goes by `paths` and ignores `copy`.
        if (source->IsStyleSet()) {
            Styles::CopySourceSubstylesThatExistsInDestinationStyle(*source, set, copy);
        } else {
            // A missing fill or outline sub-style is made; for other categories a set without the
            // sub-style is skipped.
            Styles::Style* target = set.GetSubstyle(category, fill || outline);
            if (!target) continue;
            target->SetProperties(*source, paths);
            const bool colourPath = std::find(paths.begin(), paths.end(), Styles::PropertyPath{Styles::Outline_Color}) != paths.end();
            // Runs after the copy, so a width that came with the source counts. A colour copied
            // onto an outline with no width stores an explicit "0"; a width of "0.5" is left
            // alone.
            if (outline && colourPath && ReadsAsZero(target->GetProperty(Styles::Outline_Width)))
                target->SetProperty(Styles::Outline_Width, L"0");
        }
        changed.push_back(std::move(set));
    }
    LogIfAny(document, changed, TransactionKind::kStyleModify, QvoString());
    // Sent after logging, even when no set was changed.
    IAppEventBroadcaster::GetInstance().NotifyListeners<QvoString, QvoString>(kStylePropertiesChange, QvoString(), QvoString());
}

void CDrawStyleCommands::CopyStyleToSelection(CDrawlibDoc* document, const Styles::Style* source) {
    if (!source) return;
    std::vector<QvoString> names;
    GetSelectionStyleNames(document, names, false, false);
    CopyStyleProperties(document, source, names, {}, false);
}

void CDrawStyleCommands::ApplyFillToStyles(CDrawlibDoc* document, const WFillHandle* fill,
                                           const std::vector<QvoString>& names, unsigned) {
    if (!document || !fill) return;
    const Styles::Style source = STYFillStyle(fill->GetFill());
    CopyStyleProperties(document, &source, names, {}, false);
}

void CDrawStyleCommands::ApplyOutlineToStyles(CDrawlibDoc* document, const WOutlineHandle* outline,
                                              const std::vector<QvoString>& names, unsigned) {
    if (!document || !outline) return;
    const Styles::Style source = STYOutlineStyle(outline->GetOutline());
    CopyStyleProperties(document, &source, names, {}, false);
}

void CDrawStyleCommands::ApplyColorToStyles(CDrawlibDoc* document, const CLR_COLORSPEC& color, bool fillColor,
                                            bool outlineColor, const std::vector<QvoString>& names) {
    if (!fillColor && !outlineColor) return;
    const QvoString text = STYColorText(color);
    std::vector<Styles::Style> changed;
    for (Styles::Style& set : GetStylesets(document, names)) {
        // With true the sub-style is made when missing, so the result is used without a null test.
        if (fillColor) set.GetSubstyle(Styles::FillStyleCategoryName, true)->SetProperty(Styles::Fill_Color, text);
        if (outlineColor) set.GetSubstyle(Styles::OutlineStyleCategoryName, true)->SetProperty(Styles::Outline_Color, text);
        changed.push_back(std::move(set));
    }
    LogIfAny(document, changed, TransactionKind::kStyleModify, QvoString());
}

bool CDrawStyleCommands::ApplyStylePreset(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects,
                                          const QvoString& category, const QvoString& presetName) {
    const Styles::Style* preset = Styles::StylePresetManager::GetInstance().GetPreset(category, presetName);
    return preset && LogApplyStyle(document, objects, *preset, true);
}

bool CDrawStyleCommands::ApplyStylePresetToStyles(CDrawlibDoc* document, const std::vector<QvoString>& styles,
                                                  const QvoString& category, const QvoString& presetName) {
    const Styles::Style* preset = Styles::StylePresetManager::GetInstance().GetPreset(category, presetName);
    if (!preset) return false;
    std::vector<Styles::Style> changed;
    for (Styles::Style& set : GetStylesets(document, styles)) {
        Styles::CopySourceSubstylesThatExistsInDestinationStyle(*preset, set, false);
        changed.push_back(std::move(set));
    }
    LogIfAny(document, changed, TransactionKind::kStyleModify, QvoString());
    // Left for idle time, unlike the immediate broadcast of CopyStyleProperties, and carries the
    // preset's category.
    IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle<QvoString, QvoString>(kStylePropertiesChange, category,
                                                                                    QvoString());
    // True means that the preset was found, even when no named set was changed.
    return true;
}
