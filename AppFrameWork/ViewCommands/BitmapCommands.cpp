// The view commands' bitmap names: colour modes, resampling and links, each
// change one undo step on the active view's document.
#include <algorithm>
#include <memory>

#include "AppFrameWork/Commands/CommandPreferences.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "DocEngine/BitmapLoggers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"
#include "Filter/BitmapCodec.h"
#include "Framework/MessageBox.h"
#include "Math/Units.h"
#include "UiLibs/InteractiveDialogs.h"

namespace {

using namespace BitmapModes;

// A document is returned only if it has a drawing model, so callers that tested the pointer can
// use GetDrawModel without another check.
WQZDoc* ActiveDocument() {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = view ? view->GetQZDoc() : nullptr;
    return document && document->GetDrawModel() ? document : nullptr;
}

// The one selected object when it is a bitmap.
const NodeData* SingleSelectedBitmap(WQZDoc* document) {
    // The count is tested first because front() on an empty selection would be undefined.
    if (!document || document->GetDrawModel()->GetSelectionCount() != 1) return nullptr;
    const NodeData* data = document->GetDrawModel()->GetData(document->GetDrawModel()->GetSelection().front());
    // The type tests guard the callers, which read geometry.bitmap without asking again what kind
    // of object they got.
    return data && data->treeType == TREE_OBJECT && data->objectType == OBJ_BITMAP_IMAGE ? data : nullptr;
}

// A bitmap counts as embedded when it names no linked file; linked ones give null here.
const NodeData* SingleEmbeddedBitmap(WQZDoc* document) {
    const NodeData* data = SingleSelectedBitmap(document);
    return data && data->geometry.bitmap->linkedFile.IsEmpty() ? data : nullptr;
}

// The console's modal questions.
class ConsoleDialogs : public IDialogHost {
public:
    bool RunModal(const wchar_t* name) override { return Framework::ModalDialog::Run(name); }
};

// Adding 0.5 before the cut rounds to the nearest whole number: 299.6 gives 300 and 299.4 gives
// 299. This holds for values from zero up, as the cast cuts toward zero.
int ToDpi(double dotsPerInch) { return int(dotsPerInch + 0.5); }

}  // namespace

int WViewCommandsDS::BitmapModeEnabled(int type) {
    const NodeData* data = SingleEmbeddedBitmap(ActiveDocument());
    if (!data) return 0;
    const BitmapContent& bitmap = data->geometry.bitmap.get();
    // A paletted bitmap that carries a duotone can still be converted to a plain paletted one, so
    // the colour mode alone does not decide.
    if (type == kPaletted) return bitmap.colorMode != kPaletted || bitmap.duotone ? 1 : 0;
    // A mode is offered unless the bitmap already has it: with colorMode kRgb, type kRgb gives 0
    // and kCmyk gives 1. Type 0 gives 1 for every embedded bitmap.
    return type == 0 || bitmap.colorMode != type ? 1 : 0;
}

void WViewCommandsDS::ConvertBitmap(int mode) {
    WQZDoc* document = ActiveDocument();
    if (!document) return;
    // The selection may have changed since the command was last shown as enabled, so the test is
    // made again; if it fails, only the enabled states are refreshed.
    if (!SingleEmbeddedBitmap(document)) return NotifyPropertyChanged(kBitmapStates);
    BitmapConvertValues values;
    values.mode = mode;
    LogBmpConvFxTransaction(document, values);
    NotifyPropertyChanged(kBitmapStates);
}

void WViewCommandsDS::OnBitmapConvertToBW() {
    WQZDoc* document = ActiveDocument();
    const NodeData* data = SingleSelectedBitmap(document);
    if (!data) return;
    BitmapConvertValues values;
    values.mode = kToBlackWhite;
    const BitmapContent& bitmap = data->geometry.bitmap.get();
    // The horizontal resolution at the size on the page: 600 pixels across 2 inches give 300. A
    // width of 0 gives 0 instead of a division by zero.
    values.blackAndWhite.resolution = data->geometry.w > 0 ? bitmap.pixelWidth / DocUnits::ToInches(data->geometry.w) : 0;
    ConsoleDialogs host;
    // Only a return of 1 converts here, while the paletted and resample dialogs count any nonzero
    // value as accepted.
    if (IUIBlackAndWhite(host, values.blackAndWhite) == 1) {
        LogBmpConvFxTransaction(document, values);
    }
    NotifyPropertyChanged(kBitmapStates);
}

void WViewCommandsDS::OnBitmapConvertToPAL() {
    WQZDoc* document = ActiveDocument();
    if (!SingleSelectedBitmap(document)) return;
    BitmapConvertValues values;
    values.mode = kToPaletted;
    ConsoleDialogs host;
    if (IUIConvertToPaletted(host, values.paletted) != 0) {
        LogBmpConvFxTransaction(document, values);
    }
    NotifyPropertyChanged(kBitmapStates);
}

void WViewCommandsDS::OnBitmapDuotone() {
    WQZDoc* document = ActiveDocument();
    if (!document || document->GetDrawModel()->GetSelectionCount() != 1) return;
    // The settings are a value of the command: a cancelled dialog leaves nothing behind.
    BitmapConvertValues values;
    values.mode = kToDuotone;
    ConsoleDialogs host;
    // A single selected object that is no bitmap skips the dialog but still refreshes the states;
    // any other selection count has already returned above.
    if (SingleSelectedBitmap(document) && IUICreateDuotonePalette(host, values.duotone)) {
        LogBmpConvFxTransaction(document, values);
    }
    NotifyPropertyChanged(kBitmapStates);
}

ResampleRecord WViewCommandsDS::ResampleRecordFor(const NodeData& data) {
    const BitmapContent& bitmap = data.geometry.bitmap.get();
    ResampleRecord record;
    record.width = bitmap.pixelWidth, record.height = bitmap.pixelHeight;
    // The resolution the bitmap has as sized on the page.
    record.dpiX = data.geometry.w > 0 ? ToDpi(bitmap.pixelWidth / DocUnits::ToInches(data.geometry.w)) : 0;
    // Each axis is worked out on its own, so a stretched bitmap has two resolutions: 600 by 600
    // pixels on 2 by 3 inches give 300 across and 200 down.
    record.dpiY = data.geometry.h > 0 ? ToDpi(bitmap.pixelHeight / DocUnits::ToInches(data.geometry.h)) : 0;
    record.bitsPerPlane = 8;
    record.maintainRatio = 1;
    const int mode = QZPrefs::ImageResampleMode;
    // As an unsigned number a negative mode becomes very large, so one comparison covers both
    // ends: -1 and 3 become 0, while 2 stays 2.
    record.mode = unsigned(mode) > 2 ? 0 : mode;
    // Holds the stored value to the range -1 to 3, so a stored 7 starts the dialog at 3.
    record.noiseReduction = std::clamp(int(QZPrefs::ImageResampleNoiseReduction), -1, 3);
    return record;
}

void WViewCommandsDS::OnBitmapResample() {
    WQZDoc* document = ActiveDocument();
    const NodeData* data = SingleEmbeddedBitmap(document);
    if (!data) return;
    // The dialog works on a copy of the settings: the document changes only
    // through the step, so a cancel leaves the bitmap as it was.
    ResampleRecord record = ResampleRecordFor(*data);
    ConsoleDialogs host;
    if (IUIResample(host, record) != 0) {
        // The accepted values become the next dialog's starting values through ResampleRecordFor.
        // The comparison is with the stored preference, not the clamped one: if 7 was stored and
        // the record comes back with 3, then 3 is written.
        if (QZPrefs::ImageResampleNoiseReduction.IsAttached() && int(QZPrefs::ImageResampleNoiseReduction) != record.noiseReduction)
            QZPrefs::ImageResampleNoiseReduction = record.noiseReduction;
        if (QZPrefs::ImageResampleMode.IsAttached() && int(QZPrefs::ImageResampleMode) != record.mode) QZPrefs::ImageResampleMode = record.mode;
        LogBitmapResampleTransaction(document, record);
    }
    NotifyPropertyChanged(kBitmapStates);
}

int WViewCommandsDS::GetIsBitmapUpdateResolveLinkEnabled() {
    WQZDoc* document = ActiveDocument();
    // Beyond the selection test, the active layer must be selectable for the link commands to be
    // enabled.
    if (!document || !document->GetDrawModel()->GetActiveLayer().IsLayerSelectable()) return 0;
    const NodeData* data = SingleSelectedBitmap(document);
    // The reverse of SingleEmbeddedBitmap: here the bitmap must name a linked file.
    return data && !data->geometry.bitmap->linkedFile.IsEmpty() ? 1 : 0;
}

void WViewCommandsDS::OnBitmapResolveLink() {
    WQZDoc* document = ActiveDocument();
    if (!document || !document->GetTransactionMgr()) return;
    LogTypedTransaction(document, TransactionKind::kBitmapResolveLink, 0, GUID_NULL, {});
    NotifyPropertyChanged(kBitmapStates);
}

void WViewCommandsDS::OnBitmapUpdateFromLink() {
    WQZDoc* document = ActiveDocument();
    const NodeData* data = SingleSelectedBitmap(document);
    // Without a single linked bitmap no file is read and no message appears; only the states are
    // refreshed.
    if (data && !data->geometry.bitmap->linkedFile.IsEmpty()) {
        DecodedBitmap read;
        std::string error;
        // The file is decoded completely before the step is logged, so one that cannot be read
        // shows its error and leaves the document unchanged.
        if (DecodeBitmapFile(data->geometry.bitmap->linkedFile, read, error))
            LogBitmapUpdateFromLinkTransaction(document, {read.width, read.height, std::move(read.pixels)});
        else
            Framework::MessageBoxW::Show(QvoString::FromUtf8(error), QvoString(), MB_OK | MB_ICONERROR);
    }
    NotifyPropertyChanged(kBitmapStates);
}

void WViewCommandsDS::AddBitmapNames() {
    using namespace DataSourcePropertyTable;
    using V = WViewCommandsDS;
    auto& table = Table();
    // One row describes a colour mode command. The conversion value counts only when "dialog" is
    // null; rows with a dialog hold 0 there because their handler picks the mode itself.
    struct Mode {
        const wchar_t* name;
        int type, conversion;  // type 0: the duotone, enabled for every embedded bitmap
        void (V::*dialog)();
    };
    static constexpr Mode kModes[] = {
        {L"ConvertToRGB", kRgb, kRgb, nullptr},       {L"ConvertToCMYK", kCmyk, kCmyk, nullptr},
        {L"ConvertToLAB", kLab, kLab, nullptr},       {L"ConvertToGrayScale", kGrey, kGrey, nullptr},
        {L"Duotone", 0, 0, &V::OnBitmapDuotone},      {L"ConvertToPAL", kPaletted, 0, &V::OnBitmapConvertToPAL},
        {L"ConvertToBW", kBlackWhite, 0, &V::OnBitmapConvertToBW},
    };
    // The registered getter and command take no argument that says which mode they serve, so each
    // row gets an object that ties its mode to the data source.
    struct Bound {
        V* source;
        Mode mode;
        int Enabled() { return source->BitmapModeEnabled(mode.type); }
        // A row with a dialog runs its handler; the others convert at once, so ConvertToCMYK calls
        // ConvertBitmap(kCmyk).
        void Run() { mode.dialog ? (source->*mode.dialog)() : source->ConvertBitmap(mode.conversion); }
    };
    for (const Mode& mode : kModes) {
        auto bound = std::make_shared<Bound>(Bound{this, mode});
        // The bindings below are given the raw pointer, and the local shared_ptr ends with each
        // pass, so the table has to keep the object alive.
        table._KeepAlive(bound);
        // Both names are built from the row: "Duotone" gives IsBitmapDuotoneEnabled and
        // OnBitmapDuotone. Renaming a row therefore renames the property and the command that the
        // user interface binds to.
        RegisterIntAccessors(table, QvoString(L"IsBitmap") + mode.name + L"Enabled",
                             Binding::Getter<int>::FromMember(bound.get(), &Bound::Enabled));
        RegisterCommand(table, QvoString(L"OnBitmap") + mode.name, bound.get(), &Bound::Run);
    }
    RegisterCommand(table, L"OnBitmapResample", this, &V::OnBitmapResample);
    RegisterIntAccessors(table, L"IsBitmapUpdateResolveLinkEnabled",
                         Binding::Getter<int>::FromMember(this, &V::GetIsBitmapUpdateResolveLinkEnabled));
    RegisterCommand(table, L"OnBitmapResolveLink", this, &V::OnBitmapResolveLink);
    RegisterCommand(table, L"OnBitmapUpdateFromLink", this, &V::OnBitmapUpdateFromLink);
}
