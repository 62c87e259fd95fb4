/*
 * Keeps four linked fields of a resize dialog, width and height each as pixels and as a
 * percentage, and turns the confirmed answer into one logged change of the bitmap. An edit comes
 * in through a setter, a From method works out a complete Proposal from the current values without
 * touching them, and Apply stores what differs and announces it. The field edited last is
 * remembered, so that locking the ratio again knows which value leads. RunManualBitmapInflation
 * drives the whole: it gives the source the bitmap size before the dialog opens and reads the
 * targets before the child context is destroyed.
 */
#include "AppFrameWork/DocCommands/WManualBMPInflationDS.h"

#include <algorithm>
#include <new>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/BitmapLoggers.h"
#include "DocEngine/DrawModel.h"
#include "Framework/DataContext.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

// Halves away from zero.
int Round(double value) { return int(value < 0 ? value - 0.5 : value + 0.5); }

// When the resource yields no text the number stands alone, without a leading space.
QvoString PixelText(const wchar_t* resource, int pixels) {
    const QvoString text = Framework::Resources::GetString(resource);
    const QvoString number = QvoString::Format(L"%d", pixels);
    return text.IsEmpty() ? number : text + L" " + number;
}

}  // namespace

// The table is built by a callback that Create sets off through RunPostConstruct once the provider
// is in place; a source made with the constructor alone still needs that call.
WManualBMPInflationDS::WManualBMPInflationDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

WManualBMPInflationDS* WManualBMPInflationDS::Create(IDataSourceProvider* provider) {
    auto* source = new (std::nothrow) WManualBMPInflationDS();
    if (!source) return nullptr;
    source->SetDataSourceProvider(provider);
    source->RunPostConstruct();
    return source;
}

void WManualBMPInflationDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using D = WManualBMPInflationDS;
    auto& table = Table();
    const auto text = [&](const wchar_t* name, QvoString (D::*getter)()) {
        RegisterStringAccessors(table, name, Binding::Getter<QvoString>::FromMember(this, getter));
    };
    // A name given without a setter is registered with an empty one, which is how the limits and
    // the original sizes are published for reading only.
    const auto number = [&](const wchar_t* name, double (D::*getter)(), void (D::*setter)(double) = nullptr) {
        RegisterDoubleAccessors(table, name, Binding::Getter<double>::FromMember(this, getter),
                                setter ? Binding::Setter<double>::FromMember(this, setter) : Binding::Setter<double>{});
    };
    text(L"PixelHeightString", &D::GetPixelHeightString);
    text(L"PixelWidthString", &D::GetPixelWidthString);
    number(L"MaxImageHeight", &D::GetMaxImageSide);
    number(L"MaxImageWidht", &D::GetMaxImageSide);
    number(L"MaxWidthPercentInflate", &D::GetMaxWidthPercent);
    number(L"MaxHeightPercentInfalte", &D::GetMaxHeightPercent);
    number(L"OriginalPixelWidth", &D::GetOriginalPixelWidth);
    number(L"OriginalPixelHeight", &D::GetOriginalPixelHeight);
    RegisterIntAccessors(table, L"MaintainRatio", Binding::Getter<int>::FromMember(this, &D::GetMaintainRatio),
                         Binding::Setter<int>::FromMember(this, &D::SetMaintainRatio));
    // These four names are repeated in the change notices of Apply, as MaintainRatio is in
    // SetMaintainRatio; a spelling changed here must change there too.
    number(L"WidthPercentInflate", &D::GetWidthPercent, &D::SetWidthPercent);
    number(L"HeightPercentInflate", &D::GetHeightPercent, &D::SetHeightPercent);
    number(L"WidthPixels", &D::GetWidthPixels, &D::SetWidthPixels);
    number(L"HeightPixels", &D::GetHeightPixels, &D::SetHeightPixels);
    RegisterCommand(table, L"OnOk", this, &D::OnOk);
    RegisterCommand(table, L"OnHelp", this, &D::OnHelp);
}

// Negative sizes become 0, which HasSize then treats as no bitmap. Nothing is announced and the
// percentages are not reset, so this belongs before the dialog opens, while both still stand at
// 100.
void WManualBMPInflationDS::SetBitmapSize(int width, int height) {
    m_bitmapWidth = std::max(width, 0), m_bitmapHeight = std::max(height, 0);
    m_targetWidth = m_bitmapWidth, m_targetHeight = m_bitmapHeight;
}

QvoString WManualBMPInflationDS::GetPixelWidthString() {
    return PixelText(L"40f954f6-52f9-4cdf-98d3-3758757b353a", m_bitmapWidth);
}
QvoString WManualBMPInflationDS::GetPixelHeightString() {
    return PixelText(L"6d8addfb-16d0-421c-94b6-a99bab946722", m_bitmapHeight);
}

// The percentage at which the side reaches kMaxImageSide: a width of 800 gives 100 / 800 * 30000 =
// 3750. A width of 0 answers 0 instead of dividing by it.
double WManualBMPInflationDS::GetMaxWidthPercent() {
    return m_bitmapWidth > 0 ? Round(100.0 / m_bitmapWidth * kMaxImageSide) : 0;
}
double WManualBMPInflationDS::GetMaxHeightPercent() {
    return m_bitmapHeight > 0 ? Round(100.0 / m_bitmapHeight * kMaxImageSide) : 0;
}

// The ratio is taken in doubles: a bitmap narrower than tall has a ratio below 1.
WManualBMPInflationDS::Proposal WManualBMPInflationDS::FromWidthPixels(int w) const {
    // Starting from the current values leaves the height as it is when the ratio is not kept.
    // Callers check HasSize first, because both bitmap sides are divisors here.
    Proposal p = Current();
    p.widthPercent = Round(double(w) / m_bitmapWidth * 100), p.targetWidth = w;
    if (m_maintainRatio) {
        // For an 800 x 600 bitmap a width of 1000 gives a height of 750 and 125 percent for both.
        // A 100 x 400 bitmap at width 10000 would need a height of 40000, so the height stops at
        // 32762 while the width stays as entered.
        p.targetHeight = std::min(Round(w / (double(m_bitmapWidth) / m_bitmapHeight)), kMaxProposedSide);
        p.heightPercent = Round(double(p.targetHeight) / m_bitmapHeight * 100);
    }
    return p;
}

WManualBMPInflationDS::Proposal WManualBMPInflationDS::FromHeightPixels(int h) const {
    Proposal p = Current();
    p.heightPercent = Round(double(h) / m_bitmapHeight * 100), p.targetHeight = h;
    if (m_maintainRatio) {
        p.targetWidth = std::min(Round(double(m_bitmapWidth) / m_bitmapHeight * h), kMaxProposedSide);
        // Taken from the rounded and capped width, so the percentage describes the width really
        // proposed.
        p.widthPercent = Round(double(p.targetWidth) / m_bitmapWidth * 100);
    }
    return p;
}

WManualBMPInflationDS::Proposal WManualBMPInflationDS::FromWidthPercent(int percent) const {
    Proposal p = Current();
    // Each side is rounded from its own bitmap side, not from the other target: 75 x 51 at 50
    // percent gives 37.5 and 25.5, hence 38 x 26.
    p.widthPercent = percent, p.targetWidth = Round(m_bitmapWidth * percent / 100.0);
    if (m_maintainRatio) p.heightPercent = percent, p.targetHeight = Round(m_bitmapHeight * percent / 100.0);
    return p;
}

WManualBMPInflationDS::Proposal WManualBMPInflationDS::FromHeightPercent(int percent) const {
    Proposal p = Current();
    p.heightPercent = percent, p.targetHeight = Round(m_bitmapHeight * percent / 100.0);
    if (m_maintainRatio) p.widthPercent = percent, p.targetWidth = Round(m_bitmapWidth * percent / 100.0);
    return p;
}

void WManualBMPInflationDS::Apply(const Proposal& p) {
    // The field is stored before its notice goes out, so a listener that reads it back gets the
    // new value. Unchanged fields stay silent.
    const auto set = [this](int& field, int value, const wchar_t* name) {
        if (field == value) return;
        field = value;
        NotifyPropertyChanged(name);
    };
    set(m_targetWidth, p.targetWidth, L"WidthPixels");
    set(m_targetHeight, p.targetHeight, L"HeightPixels");
    set(m_widthPercent, p.widthPercent, L"WidthPercentInflate");
    set(m_heightPercent, p.heightPercent, L"HeightPercentInflate");
}

void WManualBMPInflationDS::SetWidthPixels(double value) {
    const int w = Round(value);
    // A value equal to the current target is ignored, which also ends the round trip when a notice
    // makes the dialog write the same number back.
    if (HasSize() && w != m_targetWidth) Apply(FromWidthPixels(w));
    // Set after Apply, and even when the value did not change, so this field counts as the last
    // edited whatever the notices set off.
    m_lastEdited = kWidthPixels;
}

void WManualBMPInflationDS::SetHeightPixels(double value) {
    const int h = Round(value);
    if (HasSize() && h != m_targetHeight) Apply(FromHeightPixels(h));
    m_lastEdited = kHeightPixels;
}

void WManualBMPInflationDS::SetWidthPercent(double value) {
    const int p = Round(value);
    // The comparison is between whole percentages: a width of 801 on an 800 pixel bitmap already
    // reads as 100, so entering 100 leaves the 801 alone.
    if (HasSize() && p != m_widthPercent) Apply(FromWidthPercent(p));
    m_lastEdited = kWidthPercent;
}

void WManualBMPInflationDS::SetHeightPercent(double value) {
    const int p = Round(value);
    if (HasSize() && p != m_heightPercent) Apply(FromHeightPercent(p));
    m_lastEdited = kHeightPercent;
}

void WManualBMPInflationDS::SetMaintainRatio(int value) {
    if (value == m_maintainRatio) return;
    m_maintainRatio = value;
    // Locking the ratio recomputes the other side from the field edited last. With 800 x 600
    // changed freely to 400 x 500, height last, the width becomes 667 and its percentage 83.
    // Before the first edit nothing is recomputed.
    if (value == 1 && HasSize()) {
        switch (m_lastEdited) {
        case kWidthPixels: Apply(FromWidthPixels(m_targetWidth)); break;
        case kHeightPixels: Apply(FromHeightPixels(m_targetHeight)); break;
        case kWidthPercent: Apply(FromWidthPercent(m_widthPercent)); break;
        case kHeightPercent: Apply(FromHeightPercent(m_heightPercent)); break;
        default: break;
        }
    }
    NotifyPropertyChanged(L"MaintainRatio");
}

void WManualBMPInflationDS::OnOk() {
    // Compares pixels only, and gives the same answer when run twice, as happens when the OK
    // command and RunManualBitmapInflation both call it.
    m_sizeChanged = m_targetWidth != m_bitmapWidth || m_targetHeight != m_bitmapHeight;
}

void WManualBMPInflationDS::OnHelp() { UTLShowHelp(L"IDDH_MAN_BMPINFLATION"); }

bool RunManualBitmapInflation(WQZDoc& document, IDataContext* documentContext) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || !documentContext || model->GetSelectionCount() == 0) return false;
    // Only the first selected object counts; if it is not a bitmap the command ends, even when a
    // later one is.
    const NodeData* data = model->GetData(model->GetSelection().front());
    if (!data || data->objectType != OBJ_BITMAP_IMAGE) return false;
    const BitmapContent& bitmap = data->geometry.bitmap.get();
    // A bitmap without pixels has no size to grow from.
    if (bitmap.pixelWidth <= 0 || bitmap.pixelHeight <= 0) return false;
    IDataContext* context = documentContext->CreateChildDataContext(L"WManualBMPInflationDS", QvoString());
    if (!context) return false;
    bool logged = false;
    WManualBMPInflationDS* source = WManualBMPInflationDS::Create(context->GetDataSourceProvider());
    // A source the context did not accept is still owned here and must be deleted; an accepted one
    // is not deleted by this function.
    if (source && !context->AddDataSource(source)) {
        delete source;
        source = nullptr;
    }
    if (source) {
        source->SetBitmapSize(bitmap.pixelWidth, bitmap.pixelHeight);
        // A confirmation without the OK command (a queued answer) takes OK's result.
        if (Framework::ModalDialog::Run(kManualBitmapInflationDialog, source)) {
            source->OnOk();
            // Whole-number halves, cut toward zero: 800 to 1000 passes 100, a growth of 5 passes
            // 2, and a smaller target passes a negative amount.
            if (source->IsSizeChanged())
                logged = LogBitmapInflateTransaction(&document, (source->GetTargetWidth() - source->GetBitmapWidth()) / 2,
                                                 (source->GetTargetHeight() - source->GetBitmapHeight()) / 2) != 0;
        }
    }
    // Comes after the last read from the source, and also runs when the dialog was cancelled or
    // the source could not be made.
    if (auto* own = dynamic_cast<Framework::DataContext*>(documentContext)) own->DestroyChildDataContext(context);
    return logged;
}
