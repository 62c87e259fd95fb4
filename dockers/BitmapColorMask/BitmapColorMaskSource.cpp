/*
 * Keeps the colour slots as XML rows and their swatches in an image list, tied together by a guid
 * that both carry. Edits from the bound controls arrive through the property setters, which change
 * the rows or the mode and announce what must be read again. A new colour comes from the modal
 * selector, the eyedropper or the preview timer, and all three end in SetActiveSlotColor. OnApply
 * turns rows, swatches and checks into one mask for the document, while GetSlots and SetSlots
 * carry the same state to and from mask files.
 */
#include "dockers/BitmapColorMask/BitmapColorMaskSource.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Colour/ColorConverter.h"
#include "CustomUi/ModalColorSelector.h"
#include "DocEngine/BitmapMask.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "Framework/MessageBox.h"
#include "Raster/BitmapModes.h"
#include "ResourceLib/Resources.h"
#include "UtilUi/FileDialogs.h"
#include "Utilities/UserFolders.h"
#include "Win32/Timers.h"
#include "datasources/DataSourcePropertyTable.h"
#include "snapping/SwatchItems.h"

namespace {

DataSourceFactory<WBitmapColorMaskDS> s_wBitmapColorMaskDSFactory(DataContextNames::Frame);

const wchar_t* const kColorDialogId = L"e36af7eb-0876-ba91-4380-715c27cc22c3";
const wchar_t* const kSaveTitleKey = L"ac3b44ac-26f0-01b1-4ffe-1b0f95a15ab9";
const wchar_t* const kOpenTitleKey = L"1966cc3c-f768-3899-4063-60840ce30c5d";
const wchar_t* const kMaskFilter = L"*.INI|*.ini||";
const wchar_t* const kMaskExtension = L"*.ini";
constexpr unsigned kSaveDialogFlags = 84, kOpenDialogFlags = 22;
constexpr int kModalSelectorOption = 3;
constexpr std::uint16_t kEyedropperMode = 5;

CDrawlibDoc* ActiveDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetActiveDocument() : nullptr;
}

// Colours are read in the context of the document's model; with no document or no model the active
// context stands in, so a swatch can be made before anything is open.
ColorContext ContextOf(const CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? GetModelColorContext(*model) : GetActiveColorContext();
}

// The user's Documents folder with a trailing separator (below QZCORE_HOME
// when it is set).
QvoString DocumentsFolder() {
    QvoString home = SystemIO::UserFolders::Home();
    // HOME is asked only when the first lookup gives nothing. A home of "/home/u" gives
    // "/home/u/Documents/".
    if (home.IsEmpty())
        if (const char* user = std::getenv("HOME")) home = QvoString::FromUtf8(user);
    return home + L"/Documents/";
}

// The folder part of a path, with its separator.
QvoString FolderOf(const QvoString& path) {
    const std::wstring_view text = path.view();
    const size_t cut = text.rfind(L'/');
    // The cut keeps the separator: "/home/u/a.ini" gives "/home/u/", and a bare "a.ini" gives an
    // empty folder.
    return cut == std::wstring_view::npos ? QvoString() : QvoString(std::wstring(text.substr(0, cut + 1)).c_str());
}

// Which preview timer belongs to which docker.
std::map<UINT_PTR, WBitmapColorMaskDS*>& PreviewTimers() {
    static std::map<UINT_PTR, WBitmapColorMaskDS*> timers;
    return timers;
}

void OnPreviewTimer(HWND, UINT, UINT_PTR id, DWORD) {
    // A tick whose timer is no longer in the map is ignored, so it cannot reach a docker that has
    // stopped its preview or been destroyed.
    const auto found = PreviewTimers().find(id);
    if (found != PreviewTimers().end()) found->second->OnPreviewTick();
}

// Holds the swatches that the docker puts in; makes none itself.
class ColorBoxImageList : public Framework::ImageListBase {
protected:
    std::shared_ptr<Framework::IImage> CreateImage(const QvoString&) override { return nullptr; }
};

}  // namespace

WBitmapColorMaskDS::WBitmapColorMaskDS()
    : AppEventListener(true),
      m_itemDocument(WXmlDoc::FromText(L"<BitmapColorMaskDocument/>")),
      m_imageList(std::make_shared<ColorBoxImageList>()),
      m_lastFolder(DocumentsFolder()),
      m_eyedropper(std::make_unique<WCuiEyedropper>(nullptr, true, false, nullptr)) {
    // Both containers are nodes of the one item document. The checked list starts empty, so no
    // slot is checked at first.
    WXmlNode root = m_itemDocument.GetRootElement();
    m_items = root.AppendChild(L"ItemsContainer");
    m_checkedItems = root.AppendChild(L"checked");
    const ColorContext context = GetActiveColorContext();
    for (int i = 0; i < kMaskSlotCount; ++i) {
        WXmlNode slot = m_items.AppendChild(L"itemData");
        const QvoString guid = NewGuidText();
        // The guid is the slot's identity: the active item, the checked list and the image list
        // all refer to a slot by it. The same text serves as the icon name, which is the key its
        // swatch is stored under.
        slot.SetAttribute(L"guid", guid);
        slot.SetAttribute(L"icon", guid);
        slot.SetAttribute(L"ThresholdColumn", L"0");
        m_imageList->AddImage(guid, std::make_shared<ColorBoxImage>(MakeRgbColorSpec(0u), context));
    }
    // The first slot is active from the start, so a threshold or a colour has a slot to go to
    // before the user selects one.
    m_activeItem = m_items.GetFirstChild(L"itemData");
    AddPostConstructCallback([this] { BuildTable(); });
}

// Besides killing the timer, this removes the map entry that holds this object's address, which a
// later tick would otherwise follow.
WBitmapColorMaskDS::~WBitmapColorMaskDS() { StopPreview(); }

// Entries registered with a getter alone are read-only to the controls. The names must match those
// passed to NotifyPropertyChanged, or a bound control would miss the change.
void WBitmapColorMaskDS::BuildTable() {
    namespace P = DataSourcePropertyTable;
    using Self = WBitmapColorMaskDS;
    auto& table = Table();
    P::RegisterDoubleAccessors(table, L"Threshold", Binding::Getter<double>::FromMember(this, &Self::GetThreshold),
                               Binding::Setter<double>::FromMember(this, &Self::PutThreshold));
    P::RegisterStringAccessors(table, L"ShowColors", Binding::Getter<QvoString>::FromMember(this, &Self::GetShowColors),
                               Binding::Setter<QvoString>::FromMember(this, &Self::PutShowColors));
    P::RegisterIntAccessors(table, L"HideColors", Binding::Getter<int>::FromMember(this, &Self::GetHideColors),
                            Binding::Setter<int>::FromMember(this, &Self::PutHideColors));
    P::RegisterXmlNodeAccessors(table, L"CheckedObjectList",
                                Binding::Getter<WXmlNode>::FromMember(this, &Self::GetCheckedObjectList),
                                Binding::Setter<WXmlNode>::FromMember(this, &Self::PutCheckedObjectList));
    P::RegisterXmlNodeAccessors(table, L"ColumnActiveItem",
                                Binding::Getter<WXmlNode>::FromMember(this, &Self::GetColumnActiveItem),
                                Binding::Setter<WXmlNode>::FromMember(this, &Self::PutColumnActiveItem));
    P::RegisterXmlNodeAccessors(table, L"TextColumnsHeader",
                                Binding::Getter<WXmlNode>::FromMember(this, &Self::GetTextColumnsHeader));
    P::RegisterXmlNodeAccessors(table, L"ColumnsList", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetColumnsList));
    P::RegisterImageListAccessors(table, L"ImageList",
                                  Binding::Getter<Framework::ImageList>::FromMember(this, &Self::GetImageList));
    P::RegisterIntAccessors(table, L"DeleteEnable", Binding::Getter<int>::FromMember(this, &Self::GetDeleteEnable));
    P::RegisterIntAccessors(table, L"ApplyEnable", Binding::Getter<int>::FromMember(this, &Self::GetApplyEnable));
    P::RegisterCommand(table, L"OnColorEdit", this, &Self::OnColorEdit);
    P::RegisterCommand(table, L"OnDelete", this, &Self::OnDelete);
    P::RegisterCommand(table, L"OnSave", this, &Self::OnSave);
    P::RegisterCommand(table, L"OnOpen", this, &Self::OnOpen);
    P::RegisterCommand(table, L"OnApply", this, &Self::OnApply);
    P::RegisterCommand(table, L"OnColorPick", this, &Self::OnColorPick);
}

void WBitmapColorMaskDS::InitEventMap() {
    EventRegister0<WBitmapColorMaskDS>::Create(*this, L"SelectionChange", this, &WBitmapColorMaskDS::OnSelectionChange);
}

// ApplyEnable is worked out from the selection at each read and nothing is cached, so announcing
// it is enough.
void WBitmapColorMaskDS::OnSelectionChange() { NotifyPropertyChanged(L"ApplyEnable"); }

// The value is kept in full for the Threshold control, but the active slot's row gets whole
// numbers with the fraction cut off: 12.7 stays 12.7 in m_threshold and is written as "12". Rows
// are what OnApply and GetSlots read, so the mask and the file get 12.
void WBitmapColorMaskDS::PutThreshold(const double& value) {
    m_threshold = value;
    if (m_activeItem) {
        const QvoString guid = m_activeItem.GetAttribute(L"guid");
        for (WXmlNode& slot : GetSlotItems())
            if (slot.GetAttribute(L"guid") == guid)
                slot.SetAttribute(L"ThresholdColumn", QvoString::Format(L"%d", int(std::trunc(value))));
    }
    NotifyPropertyChanged(L"ColumnsList,ImageList,Threshold");
}

void WBitmapColorMaskDS::PutShowColors(const QvoString& mode) {
    m_mode = mode;
    NotifyPropertyChanged(L"ShowColors");
}

void WBitmapColorMaskDS::PutHideColors(const int& hide) {
    m_showColorsFlag = hide ? 0 : 1;
    NotifyPropertyChanged(L"ShowColors,HideColors");
}

// A copy is kept, so later changes to the control's own list do not reach the docker. From here on
// the checked list is detached from the item document, until SetSlots goes back to the document's
// node.
void WBitmapColorMaskDS::PutCheckedObjectList(const WXmlNode& list) {
    m_checkedItems = list.Clone();
    NotifyPropertyChanged(L"CheckedObjectList");
}

void WBitmapColorMaskDS::PutColumnActiveItem(const WXmlNode& item) {
    // Selecting the slot that is already active ends here without a notice, which also stops a
    // control that writes back the value it was just told.
    if (!item || item.GetAttribute(L"guid") == m_activeItem.GetAttribute(L"guid")) return;
    // The item the control hands back may be a copy: the slot is found by its guid.
    for (const WXmlNode& slot : GetSlotItems())
        if (slot.GetAttribute(L"guid") == item.GetAttribute(L"guid")) {
            m_activeItem = slot;
            // The threshold follows the newly active slot, read from its row; a row without the
            // attribute counts as 0.
            m_threshold = std::wcstod(slot.GetAttribute(L"ThresholdColumn", L"0").c_str(), nullptr);
            NotifyPropertyChanged(L"ColumnActiveItem,Threshold");
            return;
        }
}

WXmlNode WBitmapColorMaskDS::GetTextColumnsHeader() {
    // The header is built under the document's root only for as long as it takes to clone it.
    // Removing it again keeps repeated reads from piling up "columns" elements.
    WXmlNode header = m_itemDocument.GetRootElement().AppendChild(L"columns");
    WXmlNode first = header.AppendChild(L"column");
    first.SetAttribute(L"xpath", L"@CheckAndColor");
    first.SetAttribute(L"length", L"89%");
    WXmlNode second = header.AppendChild(L"column");
    second.SetAttribute(L"xpath", L"@ThresholdColumn");
    second.SetAttribute(L"length", L"11%");
    WXmlNode copy = header.Clone();
    m_itemDocument.GetRootElement().RemoveChild(header);
    return copy;
}

std::shared_ptr<ColorBoxImage> WBitmapColorMaskDS::SwatchOf(const WXmlNode& slot) const {
    if (!slot) return nullptr;
    // Gives null when the image list has no image under the guid, as for a slot that a mask file
    // left without a colour, or when the image is of another type. Callers must test the result.
    return std::dynamic_pointer_cast<ColorBoxImage>(m_imageList->FindImage(slot.GetAttribute(L"guid")));
}

bool WBitmapColorMaskDS::IsChecked(const WXmlNode& slot) const {
    // Matches by guid and not by node, because the checked list holds copies of the rows. The
    // search covers all depths below the list, and a null list means that nothing is checked.
    return m_checkedItems && m_checkedItems.SelectSingleNode(L".//itemData[@guid=$guid]", {{L"guid", slot.GetAttribute(L"guid")}});
}

void WBitmapColorMaskDS::SetActiveSlotColor(const CLR_COLORSPEC& colour) {
    CDrawlibDoc* document = ActiveDocument();
    // Without an open document, or when the active slot has no swatch to replace, the colour is
    // dropped and nothing is announced.
    if (!document || !SwatchOf(m_activeItem)) return;
    const QvoString guid = m_activeItem.GetAttribute(L"guid");
    // The old swatch is taken out first, because the new one goes in under the same guid and the
    // row's icon attribute must go on finding it.
    m_imageList->RemoveImage(guid);
    m_imageList->AddImage(guid, std::make_shared<ColorBoxImage>(colour, ContextOf(document)));
    NotifyPropertyChanged(L"ImageList");
}

void WBitmapColorMaskDS::OnColorEdit() {
    std::unique_ptr<colorUI::IModalColorSelector> selector = colorUI::IModalColorSelector::Create(kColorDialogId);
    const std::shared_ptr<ColorBoxImage> swatch = SwatchOf(m_activeItem);
    if (!selector || !swatch) return;
    // The selector opens on the slot's present colour, with the same colour as the reference to
    // compare with.
    selector->SetColor(swatch->GetColor());
    selector->SetReferenceColor(swatch->GetColor());
    selector->SetMode(kModalSelectorOption);
    // A result of 0 means the choice was accepted; after any other result the slot keeps its
    // colour.
    if (selector->DoModal() == 0) SetActiveSlotColor(selector->GetColor());
}

void WBitmapColorMaskDS::StartPreview() {
    // Ends a preview that is still running. Otherwise its id would be overwritten below, and the
    // old timer would tick on with nothing left to stop it by.
    StopPreview();
    m_previewTimer = QvoWin32::SetPreciseTimer(kPreviewPeriodMs, &OnPreviewTimer);
    // An id of 0 means no timer could be had. Picking still works then, only without the live
    // preview.
    if (m_previewTimer) PreviewTimers()[m_previewTimer] = this;
}

void WBitmapColorMaskDS::StopPreview() {
    if (!m_previewTimer) return;
    KillTimer(nullptr, m_previewTimer);
    PreviewTimers().erase(m_previewTimer);
    m_previewTimer = 0;
}

void WBitmapColorMaskDS::OnColorPick() {
    StartPreview();
    m_eyedropper->RegisterSetColorFunction([this](const CLR_COLORSPEC& colour) {
        // The preview stops before the picked colour is stored, so that no later tick replaces it
        // with whatever lies under the cursor by then.
        StopPreview();
        SetActiveSlotColor(colour);
    });
    m_eyedropper->SetMode(kEyedropperMode);
    // Activation comes last, when the handler and the mode are already in place for the pick.
    m_eyedropper->Activate(nullptr, false, nullptr, true);
}

void WBitmapColorMaskDS::OnPreviewTick() {
    if (!m_eyedropper || !m_activeItem) return;
    // When no colour can be read at the cursor, the slot keeps the one from the tick before.
    if (const std::optional<CLR_COLORSPEC> colour = m_eyedropper->GetColorAtCursor()) SetActiveSlotColor(*colour);
}

int WBitmapColorMaskDS::GetApplyEnable() {
    const CDrawlibDoc* document = ActiveDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The count is tested first, so front() below is never called on an empty selection.
    if (!model || model->GetSelectionCount() != 1) return 0;
    const NodeData* data = model->GetData(model->GetSelection().front());
    if (!data || data->objectType != OBJ_BITMAP_IMAGE) return 0;
    const BitmapContent& bitmap = data->geometry.bitmap.get();
    // The mask reads colours: linked, duotone and one-bit images have none of their own to match.
    return bitmap.linkedFile.IsEmpty() && !bitmap.duotone && bitmap.colorMode != BitmapModes::kBlackWhite ? 1 : 0;
}

void WBitmapColorMaskDS::OnApply() {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return;
    BMPMASKPROP mask;
    const std::vector<WXmlNode> slots = GetSlotItems();
    // Each slot gets an entry, checked or not, so entry i of the mask is slot i of the list. The
    // entries must be sized before the loop writes to them.
    mask.SetNumColors(int(slots.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        if (const std::shared_ptr<ColorBoxImage> swatch = SwatchOf(slots[i])) {
            mask.entries[i].color = swatch->GetColor();
            mask.entries[i].enabled = IsChecked(slots[i]) ? 1 : 0;
            const double percent = std::wcstod(slots[i].GetAttribute(L"ThresholdColumn", L"0").c_str(), nullptr);
            // The row holds a percentage, which is converted to the mask's own scale and held
            // within 0 to 256 before it is narrowed to 16 bits.
            mask.entries[i].tolerance = std::uint16_t(std::clamp(MaskToleranceFromPercent(percent), 0, 256));
        } else {
            // A slot without a swatch has no colour to match, so it is switched off even if it is
            // checked.
            mask.entries[i].enabled = 0;
        }
    }
    mask.flags = 0;
    mask.mode = m_mode == L"ShowColors" ? 1 : 0;
    // Only a mask that is on the bitmap can be removed.
    if (LogBitmapMaskTransaction(document, mask)) m_deleteEnabled = 1;
    NotifyPropertyChanged(L"DeleteEnable");
}

void WBitmapColorMaskDS::OnDelete() {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return;
    // Deleting takes the same path as applying, with a default-constructed mask in place of one
    // filled from the slots.
    LogBitmapMaskTransaction(document, BMPMASKPROP());
    m_deleteEnabled = 0;
    NotifyPropertyChanged(L"DeleteEnable");
}

MaskSlots WBitmapColorMaskDS::GetSlots() const {
    MaskSlots out;
    out.showColors = m_mode == L"ShowColors";
    const std::vector<WXmlNode> slots = GetSlotItems();
    // Bounded by both lists, so neither can be overrun if their lengths differ.
    for (size_t i = 0; i < slots.size() && i < out.slots.size(); ++i) {
        MaskSlot& slot = out.slots[i];
        const std::shared_ptr<ColorBoxImage> swatch = SwatchOf(slots[i]);
        slot.hasColour = swatch != nullptr;
        if (swatch) slot.colour = swatch->GetColor();
        slot.checked = IsChecked(slots[i]);
        // The file takes the row's number as it stands, without the conversion that OnApply makes:
        // a row of "12" is saved as 12.
        slot.tolerance = int(std::wcstol(slots[i].GetAttribute(L"ThresholdColumn", L"0").c_str(), nullptr, 10));
    }
    return out;
}

// Rows are changed in place and keep their guids, so the active item still points at a valid slot
// after a load.
void WBitmapColorMaskDS::SetSlots(const MaskSlots& slots) {
    m_mode = slots.showColors ? L"ShowColors" : L"HideColors";
    const ColorContext context = ContextOf(ActiveDocument());
    // The swatches go into a new list that replaces the old one at the end, so a slot for which
    // the file gives no colour ends up with no swatch instead of keeping its former one.
    auto list = std::make_shared<ColorBoxImageList>();
    // Returns to the document's own node, since PutCheckedObjectList may have put a detached copy
    // in its place. The node is then emptied, so checks from an earlier load do not add up.
    m_checkedItems = m_itemDocument.GetRootElement().GetFirstChild(L"checked");
    for (const WXmlNode& child : m_checkedItems.GetChildren()) m_checkedItems.RemoveChild(child);
    const std::vector<WXmlNode> items = GetSlotItems();
    for (size_t i = 0; i < items.size() && i < slots.slots.size(); ++i) {
        WXmlNode slot = items[i];
        const MaskSlot& read = slots.slots[i];
        slot.SetAttribute(L"ThresholdColumn", QvoString::Format(L"%d", read.tolerance));
        // The copy is made after the tolerance is set, so the checked list carries the new value
        // along with the guid that IsChecked looks for.
        if (read.checked) m_checkedItems.AppendCopy(slot);
        if (read.hasColour) list->AddImage(slot.GetAttribute(L"guid"), std::make_shared<ColorBoxImage>(read.colour, context));
    }
    m_imageList = list;
    NotifyPropertyChanged(L"ColumnsList,Threshold,ImageList,CheckedObjectList");
}

void WBitmapColorMaskDS::SaveMaskFile(CDrawlibDoc* document, const QvoString& path) {
    QvoString error;
    const ColorContext context = ContextOf(document);
    // The leading :: selects the free function; the bare name would find this member. Without a
    // document a null context is passed.
    if (!::SaveMaskFile(GetSlots(), document ? &context : nullptr, path, &error))
        Framework::MessageBoxW::Show(error, QvoString(), MB_OK | MB_ICONERROR);
}

bool WBitmapColorMaskDS::LoadMaskFile(CDrawlibDoc*, const QvoString& path) {
    // Reading works on a copy of the current slots, which is applied only after success. A value
    // the reader leaves alone therefore stays as it was, and a failed read changes nothing.
    MaskSlots slots = GetSlots();
    QvoString error;
    if (!::LoadMaskFile(path, slots, &error)) {
        Framework::MessageBoxW::Show(error, QvoString(), MB_OK | MB_ICONERROR);
        return false;
    }
    SetSlots(slots);
    return true;
}

void WBitmapColorMaskDS::OnSave() {
    QvoFileDlgParams params;
    params.options = kSaveDialogFlags;
    params.title = Framework::Resources::GetString(kSaveTitleKey);
    params.initialFolder = m_lastFolder;
    params.filter = kMaskFilter;
    params.defaultExtension = kMaskExtension;
    // A cancelled dialog ends here, before the remembered folder is touched.
    if (!QvoGetSaveFileName(params) || params.chosenPaths.empty()) return;
    SaveMaskFile(ActiveDocument(), params.chosenPaths.front());
    // The next save or open dialog starts in this folder, whether or not the file could be
    // written.
    m_lastFolder = FolderOf(params.chosenPaths.front());
}

void WBitmapColorMaskDS::OnOpen() {
    QvoFileDlgParams params;
    params.options = kOpenDialogFlags;
    params.title = Framework::Resources::GetString(kOpenTitleKey);
    params.initialFolder = m_lastFolder;
    params.filter = kMaskFilter;
    params.defaultExtension = kMaskExtension;
    if (!QvoGetOpenFileName(params) || params.chosenPaths.empty()) return;
    LoadMaskFile(ActiveDocument(), params.chosenPaths.front());
    // Shared with OnSave, and updated even when the chosen file did not read, so a second try
    // starts in the same place.
    m_lastFolder = FolderOf(params.chosenPaths.front());
}
