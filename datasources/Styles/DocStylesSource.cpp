/*
 * Gives style tools one entry point per document and turns their requests into logged
 * transactions. Changes can be joined in two ways: the modifier collects styles and logs them
 * together when its outermost batch ends, while BeginGroup and EndGroup wrap changes that are
 * logged at once. Operations with several steps open a grouper of their own and commit it only
 * when the steps they check have succeeded. Applying a style works on the selection at the time of
 * the call, and presets are handed to the application's style commands.
 */
#include "datasources/Styles/DocStylesSource.h"

#include "AppFrameWork/Commands/StyleCommands.h"
#include "AppFrameWork/QZApp/AppInterfaces.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/StyleSets.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "datasources/Styles/StylesSources.h"

namespace {

// Returns a copy, so the caller's list stays the same if the selection changes while it works. No
// document or no model gives an empty list.
std::vector<WNodeHandle> SelectionOf(const CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? model->GetSelection() : std::vector<WNodeHandle>();
}

IQZStyleCommands* StyleCommands() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetStyleCommands() : nullptr;
}

}  // namespace

QZDocStylesSource& WQZDoc::GetStylesSource() {
    // Created at the first request and reused afterwards, so an open group or batch is still there
    // at the next call.
    if (!m_stylesSource) m_stylesSource = std::make_shared<QZDocStylesSource>(this);
    return *m_stylesSource;
}

// The leading :: picks the free function; without it the name would resolve to this method and
// call itself without end. The same holds for the method below.
bool QZStylesApp::IsDefaultStyle(const QvoString& name) const { return ::IsDefaultStyle(name); }

QvoString QZStylesApp::ConvertStyleNameToUIName(const QvoString& name) const { return ::ConvertStyleNameToUIName(name); }

void QZMultipleStyleModifier::BeginMultipleModify() {
    // Only the outermost begin clears the list; an inner one must keep what the outer batch has
    // collected.
    if (m_nesting++ == 0) m_pending.clear();
}

void QZMultipleStyleModifier::EndMultipleModify() {
    // An end without a begin is ignored, which keeps the unsigned counter from wrapping. After two
    // begins the first end leaves 1 and returns, the second reaches 0 and logs.
    if (m_nesting == 0 || --m_nesting > 0) return;
    // The list is taken out before logging, so the member is already empty if logging leads back
    // into this object. The clear is needed because a moved-from vector has no guaranteed content.
    std::vector<Styles::Style> pending = std::move(m_pending);
    m_pending.clear();
    if (!pending.empty()) LogModifyStyles(m_document, pending, TransactionKind::kStyleMultipleModify);
}

void QZMultipleStyleModifier::AddModify(const Styles::Style& newStyle) {
    if (m_nesting == 0) {
        LogModifyStyles(m_document, {newStyle}, TransactionKind::kStyleModify);
        return;
    }
    // Name and category must both match, so a style set and a fill style of the same name remain
    // two entries. A replaced entry keeps its place in the list.
    for (Styles::Style& pending : m_pending)
        if (pending.GetName() == newStyle.GetName() && pending.GetCategoryName() == newStyle.GetCategoryName()) {
            pending = newStyle;
            return;
        }
    m_pending.push_back(newStyle);
}

QZDocStylesSource::QZDocStylesSource(WQZDoc* document) : m_document(document), m_modifier(document) {}

QZDocStylesSource::~QZDocStylesSource() = default;

std::vector<DrawStyle> QZDocStylesSource::GetStyleSheet() const { return STYGetStyles(m_document); }

bool QZDocStylesSource::LacksActiveTextNodes() const {
    const CDrawModel* model = m_document->GetDrawModel();
    // Without a model the answer is false, unlike an empty selection, which gives true.
    if (!model) return false;
    for (const WNodeHandle& node : model->GetSelection()) {
        const NodeData* data = model->GetData(node);
        if (data && data->treeType == TREE_OBJECT &&
            (data->objectType == OBJ_ARTISTIC_TEXT || data->objectType == OBJ_PARAGRAPH_TEXT))
            return false;
    }
    return true;
}

bool QZDocStylesSource::CreateStylesFrom(const Styles::PropertyKey& category, const QvoString& name) {
    const std::vector<WNodeHandle> selection = SelectionOf(m_document);
    const CDrawModel* model = m_document->GetDrawModel();
    const NodeData* first = model && !selection.empty() ? model->GetData(selection.front()) : nullptr;
    Styles::Style existing;
    // Everything that can refuse the request is checked before the group starts, so a refusal
    // leaves no transaction behind.
    if (!first || name.IsEmpty() || STYGetStyle(m_document, name, existing)) return false;
    Styles::Style set(Styles::StyleCategoryName, name);
    const bool all = category == Styles::StyleCategoryName;
    if (all || category == Styles::FillStyleCategoryName) set.SetSubstyle(STYFillStyle(first->fill));
    if (all || category == Styles::OutlineStyleCategoryName) set.SetSubstyle(STYOutlineStyle(first->outline));
    // A category other than style set, fill or outline fills in nothing and ends here.
    if (set.GetSubstyles().empty()) return false;
    CTransactionGrouper group(m_document->GetTransactionMgr(), TransactionUndoName(TransactionKind::kStyleCreateFrom));
    if (!group.Start()) return false;
    // The set is logged before it is applied, so that the sheet holds it when the selection starts
    // to follow it.
    if (!LogModifyStyles(m_document, {set}, TransactionKind::kStyleCreateFrom) ||
        !LogApplyStyle(m_document, selection, set, false))
        return false;  // the grouper cancels as it goes
    return group.Commit();
}

std::vector<Styles::Style> QZDocStylesSource::GetDefaultStyleTargets() {
    ApplyToDefaultStylesDS question;
    std::vector<QvoString> names;
    question.OnStyleDefaultsChange(names, m_document, false);
    return GetStylesets(m_document, names);
}

bool QZDocStylesSource::ModifyStyle(const Styles::Style& newStyle) {
    return LogModifyStyles(m_document, {newStyle}, TransactionKind::kStyleModify);
}

bool QZDocStylesSource::ApplyStyle(const QvoString& name, bool preset) {
    Styles::Style style;
    // An unknown name stops at the lookup, before anything is logged.
    return STYGetStyle(m_document, name, style) && LogApplyStyle(m_document, SelectionOf(m_document), style, preset);
}

bool QZDocStylesSource::ReparentStyle(const QvoString& name, const QvoString& parent) {
    return LogReparentStyle(m_document, name, parent);
}

bool QZDocStylesSource::ApplyPresetToNodes(const QvoString& presetName, const QvoString& kind,
                                           const std::vector<WNodeHandle>& nodes) {
    // Presets go through the application's commands, so the result is false when there is no
    // application or it has none.
    IQZStyleCommands* commands = StyleCommands();
    return commands && commands->ApplyStylePreset(m_document, nodes, kind, presetName);
}

bool QZDocStylesSource::ApplyPresetToStyles(const QvoString& presetName, const QvoString& kind,
                                            const std::vector<QvoString>& styles) {
    IQZStyleCommands* commands = StyleCommands();
    return commands && commands->ApplyStylePresetToStyles(m_document, styles, kind, presetName);
}

void QZDocStylesSource::ModifyStyleInGroup(const std::function<void()>& prepare, const Styles::Style& newStyle) {
    // If the style change fails, the group is left uncommitted and its destructor cancels what
    // prepare logged as well. If the group cannot start, prepare does not run.
    CTransactionGrouper group(m_document->GetTransactionMgr(), TransactionUndoName(TransactionKind::kStyleModify));
    if (!group.Start()) return;
    if (prepare) prepare();
    if (LogModifyStyles(m_document, {newStyle}, TransactionKind::kStyleModify)) group.Commit();
}

void QZDocStylesSource::BeginGroup() {
    EndGroup(true);
    m_group = std::make_unique<CTransactionGrouper>(m_document->GetTransactionMgr());
    // A group that failed to start is dropped, so IsGroupOpen reports false and a later EndGroup
    // does nothing.
    if (!m_group->Start()) m_group.reset();
}

void QZDocStylesSource::EndGroup(bool commit) {
    if (!m_group) return;
    // The member is emptied before the commit or cancel, so a call that comes back in during
    // either finds no open group.
    std::unique_ptr<CTransactionGrouper> group = std::move(m_group);
    if (commit) group->Commit();
    else group->Cancel();
}

std::vector<StylePresetPreview> QZDocStylesSource::RenderPresetPreviews(std::vector<StylePresetRecord>& records,
                                                                         const QvoString& kind) {
    return ::RenderPresetPreviews(*m_document, records, kind);
}
