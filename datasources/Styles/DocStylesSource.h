// What the style tools see of each document (the application's part is
// QZStylesApp, AppFrameWork/QZApp/AppInterfaces.h): the document's style sheet and
// selection, every style change as an undo step, and batches of style
// changes that become one step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "DocEngine/DrawStyles.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Styles/Style.h"
#include "datasources/Styles/StylePresetPreviews.h"

class CDrawlibDoc;
class CTransactionGrouper;
class WQZDoc;

// Collects style changes of one document and writes them as one undo step
// at the outermost end. Each document has its own batch, so a batch opened
// on one document never takes another's changes.
class QZMultipleStyleModifier {
public:
    explicit QZMultipleStyleModifier(CDrawlibDoc* document) : m_document(document) {}
    void BeginMultipleModify();
    // Logs the collected changes when the outermost batch ends; nothing
    // without an open batch.
    void EndMultipleModify();
    // The style (a style set or a single-category style, by name) as it is
    // to become; a later change of the same style replaces an earlier one.
    // Without an open batch it is a step of its own.
    void AddModify(const Styles::Style& newStyle);
    unsigned GetNesting() const noexcept { return m_nesting; }

private:
    CDrawlibDoc* m_document;
    unsigned m_nesting = 0;
    std::vector<Styles::Style> m_pending;
};

class QZDocStylesSource {
public:
    explicit QZDocStylesSource(WQZDoc* document);
    ~QZDocStylesSource();
    QZDocStylesSource(const QZDocStylesSource&) = delete;
    QZDocStylesSource& operator=(const QZDocStylesSource&) = delete;

    std::vector<DrawStyle> GetStyleSheet() const;
    // True when no text object is selected.
    bool LacksActiveTextNodes() const;
    // A style set named `name` made from the first selected object: its
    // fill and outline (`category` the style-set category), or only the
    // category given; the selection then follows it. One step; false for
    // an empty selection or a name the sheet already holds.
    bool CreateStylesFrom(const Styles::PropertyKey& category, const QvoString& name);
    // The default style sets the user chooses for a change (empty when cancelled).
    std::vector<Styles::Style> GetDefaultStyleTargets();
    bool ModifyStyle(const Styles::Style& newStyle);
    // The selection follows the style set (or takes a style's properties).
    bool ApplyStyle(const QvoString& name, bool preset);
    bool ReparentStyle(const QvoString& name, const QvoString& parent);
    bool ApplyPresetToNodes(const QvoString& presetName, const QvoString& kind, const std::vector<WNodeHandle>& nodes);
    bool ApplyPresetToStyles(const QvoString& presetName, const QvoString& kind, const std::vector<QvoString>& styles);
    // `prepare` runs, then the style changes, as one step.
    void ModifyStyleInGroup(const std::function<void()>& prepare, const Styles::Style& newStyle);
    // Opens a group that the changes until EndGroup join. A group still
    // open is committed first, so its changes stay one step of their own.
    void BeginGroup();
    // Commits (one step) or cancels the open group; nothing without one.
    void EndGroup(bool commit);
    bool IsGroupOpen() const noexcept { return m_group != nullptr; }
    QZMultipleStyleModifier& GetMultipleStyleModifier() { return m_modifier; }
    // One preview per record (StylePresetPreviews.h); the records go.
    std::vector<StylePresetPreview> RenderPresetPreviews(std::vector<StylePresetRecord>& records, const QvoString& kind);
    WQZDoc* GetDocument() const noexcept { return m_document; }

private:
    WQZDoc* m_document;
    std::unique_ptr<CTransactionGrouper> m_group;
    QZMultipleStyleModifier m_modifier;
};
