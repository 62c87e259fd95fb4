#include "cloud/WMavikCloudDS.h"

#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "Filter/BitmapCodec.h"
#include "Framework/DataContext.h"
#include "Framework/MessageBox.h"
#include "Framework/XmlContainer.h"
#include "Math/Units.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Sandbox.h"
#include "WindowSkin/WindowPainter.h"
#include "Win32/Windows.h"
#include "Binding/PropertyDelegates.h"
#include "cloud/CloudPreferences.h"
#include "cloud/CloudService.h"
#include "cloud/CloudSessionStore.h"
#include "cloud/CloudThumbnailImage.h"
#include "cloud/WCorporateAuthenticationDS.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/MemberProperties.h"

namespace {

constexpr const wchar_t* kConnectionError = L"344cce06-07b8-4dfb-80fb-2a3f42145451";
constexpr const wchar_t* kCredentialsError = L"379b4ac5-275b-40a1-bdea-958eee6c590d";
constexpr const wchar_t* kSignedOut = L"61437736-a6b6-4355-84d6-cf11f13eaaed";
constexpr const wchar_t* kReplaceFileFormat = L"7e527f8a-add7-4631-a23f-7b3f33bbc9c7";

QvoString Text(const wchar_t* key) { return Framework::Resources::GetString(key); }
std::string Utf8(const QvoString& text) { return text.ToUtf8(); }
QvoString Wide(const std::string& text) { return QvoString::FromUtf8(text); }

}  // namespace

WCorporateAuthenticationDS* WMavikCloudDS::CorporateSource() const {
    IDataContext* context = GetDataContext();
    IDataSource* source = context ? context->FindDataSource(WCorporateAuthenticationDS::GetRegisteredName()) : nullptr;
    return source ? dynamic_cast<WCorporateAuthenticationDS*>(source->GetDataSourceBase()) : nullptr;
}

std::shared_ptr<Framework::IImage> CloudImageList::CreateImage(const QvoString& key) {
    const auto found = m_prepared.find(key);
    return found == m_prepared.end() ? nullptr : found->second;
}

void EnsureDocumentExtension(QvoString& name) {
    for (const wchar_t* extension : {L".pxa", L".vtl"}) {
        const size_t length = std::wcslen(extension);
        if (name.length() >= length && name.Mid(name.length() - length).EqualsNoCase(extension)) return;
    }
    name += L".pxa";
}

WMavikCloudDS::WMavikCloudDS() {
    m_itemContainer = m_items.GetRootElement().AppendChild(L"container");
    AddPostConstructCallback([this] {
        using Self = WMavikCloudDS;
        auto& table = Table();
        AddMemberProperty(table, this, L"CloudFilesCount", &Self::GetCloudFilesCount);
        DataSourcePropertyTable::RegisterImageListAccessors(
            table, L"CloudFilesImages", Binding::Getter<Framework::ImageList>::FromMember(this, &Self::GetCloudFilesImages));
        AddMemberProperty(table, this, L"CloudFilesItems", &Self::GetCloudFilesItems);
        AddMemberProperty(table, this, L"CloudFilesCurrentItem", &Self::GetCloudFilesCurrentItem,
                          &Self::SetCloudFilesCurrentItem);
        AddMemberProperty(table, this, L"MavikCloudVisible", &Self::GetMavikCloudVisible);
        AddMemberProperty(table, this, L"DownloadButtonEnable", &Self::GetDownloadButtonEnable);
        AddMemberProperty(table, this, L"UploadButtonEnable", &Self::GetUploadButtonEnable);
        AddMemberProperty(table, this, L"UploadAndShareButtonEnable", &Self::GetUploadAndShareButtonEnable);
        AddMemberProperty(table, this, L"PromptUserEmailEnable", &Self::GetPromptUserEmailEnable);
        AddMemberProperty(table, this, L"CloudOnline", &Self::GetCloudOnline);
        AddMemberProperty(table, this, L"IsLoggedIn", &Self::GetIsLoggedIn);
        AddMemberProperty(table, this, L"UserPassword", &Self::GetUserPassword, &Self::SetUserPassword);
        AddMemberProperty(table, this, L"UserEmail", &Self::GetUserEmail, &Self::SetUserEmail);
        AddMemberProperty(table, this, L"FileName", &Self::GetFileName, &Self::SetFileName);
        AddMemberProperty(table, this, L"ReplaceFileText", &Self::GetReplaceFileText);
        AddMemberProperty(table, this, L"ThumbnailSpacing", &Self::GetThumbnailSpacing);
        AddMemberProperty(table, this, L"ThumbnailPadding", &Self::GetThumbnailPadding);
        AddMemberProperty(table, this, L"ThumbnailSize", &Self::GetThumbnailSize);
        Binding::AddProperty<IDataContext*>(table, L"CloudContext",
                                            Binding::Getter<IDataContext*>::FromMember(this, &Self::GetCloudContextValue), {});
        const struct {
            const wchar_t* name;
            void (Self::*command)();
        } commands[] = {
            {L"OnOkPassword", &Self::OnOkPassword},
            {L"OnCancelPassword", &Self::OnCancelPassword},
            {L"LogOutOfCloud", &Self::LogOutOfCloud},
            {L"OnOkReplaceFile", &Self::OnOkReplaceFile},
            {L"OnCancelReplaceFile", &Self::OnCancelReplaceFile},
            {L"Save", &Self::Save},
            {L"Open", &Self::Open},
            {L"OnDownloadFile", &Self::OnDownloadFile},
            {L"OnUploadFile", &Self::OnUploadFile},
            {L"OnUploadAndShareFile", &Self::OnUploadAndShareFile},
        };
        for (const auto& c : commands) DataSourcePropertyTable::RegisterCommand(table, c.name, this, c.command);
    });
}

WMavikCloudDS::~WMavikCloudDS() = default;

bool WMavikCloudDS::IsCorporateMode() { return QZPrefs::CloudCorporateMode.GetValue(); }

QvoString WMavikCloudDS::GetAuthValue() const {
    if (!IsCorporateMode()) return CloudSessionStore::Get();
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const CorporateAuthInfo* info = app ? app->GetCorporateAuthInfo() : nullptr;
    if (!info || info->token.empty()) return QvoString();
    return Wide(CloudService::FormatAuthValue(Utf8(info->token)));
}

void WMavikCloudDS::StoreAuthValue(const QvoString& value) {
    if (!IsCorporateMode()) {
        if (CloudSessionStore::Get() != value) CloudSessionStore::Set(value);
        return;
    }
    if (value.empty()) LogOut(true);
}

void WMavikCloudDS::ShowConnectionError() {
    QvoComponent::MessageMgr::ShowError(Text(kConnectionError));
    NotifyPropertyChanged(L"CloudOnline");
}

void WMavikCloudDS::CheckSignedIn() {
    // The e-mail of the user's registration: this program keeps none.
    if (!GetAuthValue().empty() && CloudService::ValidateSession(Utf8(GetAuthValue()))) return;
    StoreAuthValue(QvoString());
    if (!GetAuthValue().empty()) return;
    if (IsCorporateMode()) {
        WCorporateAuthenticationDS* corporate = CorporateSource();
        Framework::ModalDialog::Run(kCorporateSignInDialog, corporate ? static_cast<IDataSource*>(corporate) : this);
    } else {
        Framework::ModalDialog::Run(kPersonalSignInDialog, this);
    }
}

bool WMavikCloudDS::CheckOffline() {
    if (GetCloudOnline()) return true;
    ShowConnectionError();
    return false;
}

int WMavikCloudDS::GetCloudOnline() { return CloudService::ServiceAnswers() ? 1 : 0; }

void WMavikCloudDS::EndSignInDialog() {
    Framework::ModalDialog::End(IsCorporateMode() ? kCorporateSignInDialog : kPersonalSignInDialog, true);
}

void WMavikCloudDS::OnOkPassword() {
    EndSignInDialog();
    if (m_userPassword.empty()) {
        QvoComponent::MessageMgr::ShowError(Text(kCredentialsError));
        return;
    }
    StoreAuthValue(QvoString());
    std::string password = Utf8(m_userPassword);
    m_userPassword = QvoString();
    const CloudService::SignInResult result =
        CloudService::SignIn(Utf8(GetAuthValue()), Utf8(m_userEmail), std::move(password));
    if (result.status == 200) {
        if (!IsCorporateMode()) StoreAuthValue(Wide(CloudService::FormatAuthValue(result.token)));
        return;
    }
    if (result.status == 400)
        QvoComponent::MessageMgr::ShowError(Text(kCredentialsError));
    else
        ShowConnectionError();
    m_userEmail = QvoString();
    m_userPassword = QvoString();
    NotifyPropertyChanged(L"UserEmail,PromptUserEmailEnable");
}

void WMavikCloudDS::OnCancelPassword() {
    m_userPassword = QvoString();
    StoreAuthValue(QvoString());
}

void WMavikCloudDS::LogOut(bool silent) {
    if (IsCorporateMode()) {
        WCorporateAuthenticationDS* corporate = CorporateSource();
        if (!corporate) return;
        corporate->CorporateLogout();
        if (!WCorporateAuthenticationDS::IsLoggedIn() && !silent)
            QvoComponent::MessageMgr::ShowInformation(Text(kSignedOut));
        return;
    }
    QvoComponent::MessageMgr::ShowInformation(Text(kSignedOut));
    StoreAuthValue(QvoString());
}

void WMavikCloudDS::OnOkReplaceFile() {
    m_replaceConfirmed = true;
    Framework::ModalDialog::End(kReplaceDialog, true);
}

void WMavikCloudDS::OnCancelReplaceFile() {
    m_replaceConfirmed = false;
    Framework::ModalDialog::End(kReplaceDialog, false);
}

void WMavikCloudDS::ClearFileList() {
    m_images = std::make_shared<CloudImageList>();
    for (const WXmlNode& item : m_itemContainer.GetChildren()) m_itemContainer.RemoveChild(item);
}

bool WMavikCloudDS::RefreshFileList() {
    m_entries.clear();
    const CloudService::FileList list = CloudService::ListFiles(Utf8(GetAuthValue()));
    if (list.outcome == CloudService::ListOutcome::Failed) {
        ShowConnectionError();
        return false;
    }
    if (list.outcome == CloudService::ListOutcome::Unreadable) return false;
    for (const CloudService::FileRecord& file : list.files) {
        QvoString name = Wide(file.name);
        EnsureDocumentExtension(name);
        m_entries.push_back({Wide(file.id), name, QvoString(), Wide(file.thumbnailUrl)});
    }
    ClearFileList();
    m_images->Add(kPlaceholderIcon, std::make_shared<CloudThumbnailImage>(DecodedBitmap{}, QvoString()));
    Framework::XmlContainer container(m_itemContainer);
    for (const CloudFileEntry& entry : m_entries) {
        WXmlNode item = container.CreateItem(entry.name, entry.id, QvoString());
        QvoString icon = kPlaceholderIcon;
        if (!entry.thumbnailUrl.empty()) {
            if (const auto bytes = CloudService::DownloadBytes(Utf8(entry.thumbnailUrl))) {
                DecodedBitmap bitmap;
                std::string error;
                if (DecodeBitmap(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(), bitmap,
                                         error)) {
                    m_images->Add(entry.id, std::make_shared<CloudThumbnailImage>(std::move(bitmap), entry.name));
                    icon = entry.id;
                }
            }
        }
        item.SetAttribute(L"icon", icon);
    }
    NotifyPropertyChanged(L"CloudFilesCount,CloudFilesImages,CloudFilesItems,CloudFilesCurrentItem");
    return true;
}

Framework::DataContext* WMavikCloudDS::GetCloudContext() {
    if (!m_cloudContext) {
        auto* own = dynamic_cast<Framework::DataContext*>(GetDataContext());
        // The dialogs run in it: they bind to this source and to the asset lists.
        if (own)
            m_cloudContext = dynamic_cast<Framework::DataContext*>(
                own->CreateChildDataContext(L"CloudContext", L"WMavikCloudDS,AssetMgrDS,AssetListDS"));
    }
    return m_cloudContext;
}

IDataContext* WMavikCloudDS::GetCloudContextValue() { return GetCloudContext(); }

void WMavikCloudDS::SetCloudFilesCurrentItem(const WXmlNode& item) {
    m_currentItem = item;
    if (!item.IsValid()) return;
    SetFileName(item.GetAttribute(L"text"));
    NotifyPropertyChanged(L"FileName");
}

void WMavikCloudDS::SetFileName(const QvoString& name) {
    m_fileName = name;
    EnsureDocumentExtension(m_fileName);
    NotifyPropertyChanged(L"UploadButtonEnable");
}

int WMavikCloudDS::GetUploadButtonEnable() {
    const size_t dot = m_fileName.ReverseFind(L'.');
    const QvoString stem = dot == QvoString::npos ? m_fileName : m_fileName.Left(dot);
    return stem.empty() ? 0 : 1;
}

int WMavikCloudDS::GetMavikCloudVisible() { return QvoUtils::AppUtils::IsSandboxedApp() ? 0 : 1; }

QvoString WMavikCloudDS::GetReplaceFileText() {
    return QvoString::Format(Text(kReplaceFileFormat).c_str(), m_fileName.c_str());
}

int WMavikCloudDS::GetThumbnailSize() {
    const int spacing = 192;  // floor(192.5)
    m_thumbnailSpacing = CSize{spacing, spacing};
    int dpi = WindowPainter::MetricsOf(GetActiveWindow()).DpiX();
    if (dpi <= 0) dpi = kScreenDpi;  // a DPI of 0 would divide by nothing
    m_thumbnailSize = spacing - std::max(2880 / dpi, 1);
    NotifyPropertyChanged(L"ThumbnailSize,ThumbnailSpacing");
    return m_thumbnailSize;
}
