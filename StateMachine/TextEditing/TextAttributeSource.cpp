/*
 * Publishes seven text properties through a table of getters and setters that the data source
 * fills for itself. Bold, Italic and Underline work on the current edit session, through Read and
 * Apply. Font and Size go by the active document's text selection, and Columns and Gutter by its
 * selected paragraph frames, so those four don't ask for a session here. A setter whose edit
 * reports a change ends in Changed(), which announces all seven names together.
 */
#include "StateMachine/TextEditing/TextAttributeSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "Math/Units.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "text/FontSizeSteps.h"
#include "text/SelectionTextAttributes.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {
DataSourceFactory<WTxtAttributeDS> s_factory(DataContextNames::Frame);
}  // namespace

WTxtAttributeDS::WTxtAttributeDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

// The names registered here are repeated in the list inside Changed(). A property added to one
// needs adding to the other, or its listeners aren't told when a setter changes it.
void WTxtAttributeDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    RegisterIntAccessors(table, L"Bold", Binding::Getter<int>::FromMember(this, &WTxtAttributeDS::GetBold),
                         Binding::Setter<int>::FromMember(this, &WTxtAttributeDS::SetBold));
    RegisterIntAccessors(table, L"Italic", Binding::Getter<int>::FromMember(this, &WTxtAttributeDS::GetItalic),
                         Binding::Setter<int>::FromMember(this, &WTxtAttributeDS::SetItalic));
    RegisterIntAccessors(table, L"Underline", Binding::Getter<int>::FromMember(this, &WTxtAttributeDS::GetUnderline),
                         Binding::Setter<int>::FromMember(this, &WTxtAttributeDS::SetUnderline));
    RegisterStringAccessors(table, L"Font", Binding::Getter<QvoString>::FromMember(this, &WTxtAttributeDS::GetFont),
                            Binding::Setter<QvoString>::FromMember(this, &WTxtAttributeDS::SetFont));
    RegisterDoubleAccessors(table, L"Size", Binding::Getter<double>::FromMember(this, &WTxtAttributeDS::GetSize),
                            Binding::Setter<double>::FromMember(this, &WTxtAttributeDS::SetSize));
    RegisterIntAccessors(table, L"Columns", Binding::Getter<int>::FromMember(this, &WTxtAttributeDS::GetColumns),
                         Binding::Setter<int>::FromMember(this, &WTxtAttributeDS::SetColumns));
    RegisterDoubleAccessors(table, L"Gutter", Binding::Getter<double>::FromMember(this, &WTxtAttributeDS::GetGutter),
                            Binding::Setter<double>::FromMember(this, &WTxtAttributeDS::SetGutter));
}

// Picks one character to stand for the whole selection: with characters 2 to 4 selected it reads
// character 2, and with only a caret at 5 it reads character 4. Mixed formatting therefore reads
// as whatever that one character has. Gives 0 when there is no session or its frame is gone.
int WTxtAttributeDS::Read(bool (*of)(const CharAttributes&)) {
    const TextEditSession* session = TextEditSession::Current();
    const TextContent* content = session ? session->Content() : nullptr;
    if (!content) return 0;
    const TextSelection selection = session->Selection();
    // A caret at 0 has no character before it, and `caret - 1` would wrap round to a huge unsigned
    // index, so this case asks for index 0 instead.
    if (selection.Empty() && selection.caret == 0) return of(content->AttributesAt(0)) ? 1 : 0;
    return of(content->AttributesAt(selection.Empty() ? selection.caret - 1 : selection.Start())) ? 1 : 0;
}

// Needs a session with a non-empty selection; otherwise `change` is not called and no notification
// goes out.
void WTxtAttributeDS::Apply(const std::function<void(CharAttributes&)>& change) {
    TextEditSession* session = TextEditSession::Current();
    if (!session || session->Selection().Empty()) return;
    const bool changed = session->Edit(L"Character Formatting", [&change](TextContent& content, TextSelection& selection) {
        // The copy is what tells a real change from a repeated one. Making bold text bold again
        // leaves the content equal, so the lambda answers false, Edit logs no undo step and
        // Changed() is skipped.
        const TextContent before = content;
        ChangeAttributes(content, selection.Start(), selection.End(), change);
        return !(content == before);
    });
    if (changed) Changed();
}

// Read takes a plain function pointer, so the lambdas given to it can't capture anything.
int WTxtAttributeDS::GetBold() { return Read([](const CharAttributes& a) { return a.bold; }); }
void WTxtAttributeDS::SetBold(const int& on) {
    Apply([on](CharAttributes& a) { a.bold = on != 0; });
}
int WTxtAttributeDS::GetItalic() { return Read([](const CharAttributes& a) { return a.italic; }); }
void WTxtAttributeDS::SetItalic(const int& on) {
    Apply([on](CharAttributes& a) { a.italic = on != 0; });
}
// Every underline kind other than NoUnderline reads as 1.
int WTxtAttributeDS::GetUnderline() {
    return Read([](const CharAttributes& a) { return a.underline != CharAttributes::NoUnderline; });
}
void WTxtAttributeDS::SetUnderline(const int& on) {
    // Setting 1 writes SingleUnderline over whatever underline the characters had, even where the
    // getter already read 1.
    Apply([on](CharAttributes& a) { a.underline = on ? CharAttributes::SingleUnderline : CharAttributes::NoUnderline; });
}

QvoString WTxtAttributeDS::GetFont() {
    WQZDoc* document = GetActiveDocument();
    return document ? GetSelectionTextAttributes(*document).attributes.font : QvoString();
}
// An empty name is ignored rather than written into the characters. Changed() runs only when
// ApplyTextAttributes reports a change.
void WTxtAttributeDS::SetFont(const QvoString& font) {
    WQZDoc* document = GetActiveDocument();
    if (!document || font.empty()) return;
    if (ApplyTextAttributes(*document, L"Font", [&font](CharAttributes& a) { a.font = font; })) Changed();
}
double WTxtAttributeDS::GetSize() {
    WQZDoc* document = GetActiveDocument();
    return document ? GetSelectionTextAttributes(*document).attributes.size : 0;
}
void WTxtAttributeDS::SetSize(const double& points) {
    WQZDoc* document = GetActiveDocument();
    // Written as a negated range so that NaN is refused too: its comparisons are false, and
    // `points < min || points > max` would let it through. Both limits are themselves accepted.
    if (!document || !(points >= kMinFontSize && points <= kMaxFontSize)) return;
    if (ApplyTextAttributes(*document, L"Font Size", [points](CharAttributes& a) { a.size = points; })) Changed();
}

namespace {
// The text of the first paragraph frame the selection's columns come from.
const TextContent* FirstFrameText(WQZDoc* document) {
    // Null when there is no document, no paragraph frame, or no data for the first frame. The
    // pointer leads to text held by the document's model, so read from it at once and don't keep
    // it across an edit.
    if (!document) return nullptr;
    const std::vector<WNodeHandle> frames = SelectedParagraphFrames(*document);
    const NodeData* data = frames.empty() ? nullptr : document->GetDrawModel()->GetData(frames.front());
    return data ? &data->geometry.text.get() : nullptr;
}
}  // namespace

int WTxtAttributeDS::GetColumns() {
    const TextContent* text = FirstFrameText(GetActiveDocument());
    return text ? text->columns : 0;
}
void WTxtAttributeDS::SetColumns(const int& columns) {
    WQZDoc* document = GetActiveDocument();
    // Only the column count is given; the nullopt stands in the gutter's place. SetGutter does the
    // reverse, so either can be set without supplying the other.
    if (document && LogTextFramesColumns(*document, SelectedParagraphFrames(*document), columns, std::nullopt)) Changed();
}
double WTxtAttributeDS::GetGutter() {
    const TextContent* text = FirstFrameText(GetActiveDocument());
    return text ? DocUnits::ToPoints(text->gutter) : 0;
}
void WTxtAttributeDS::SetGutter(const double& points) {
    WQZDoc* document = GetActiveDocument();
    // Refuses negative gutters and NaN, while 0 is allowed. The property is in points and the
    // stored gutter in document units, so the getter and setter convert in opposite directions.
    if (!document || !(points >= 0)) return;
    if (LogTextFramesColumns(*document, SelectedParagraphFrames(*document), std::nullopt, DocUnits::FromPoints(points)))
        Changed();
}
