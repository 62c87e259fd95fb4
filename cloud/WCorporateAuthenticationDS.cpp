#include "cloud/WCorporateAuthenticationDS.h"

#include <curl/curl.h>

#include "CommonUtil/UILanguage.h"
#include "Component/MessageMgr.h"
#include "Config/Settings.h"
#include "DocEngine/CDrawlibApp.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"
#include "cloud/CloudService.h"
#include "cloud/CloudValueRoutines.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/MemberProperties.h"

namespace {

constexpr const wchar_t* kConnectionError = L"344cce06-07b8-4dfb-80fb-2a3f42145451";
constexpr const wchar_t* kSignOutRefused = L"efc7629d-a2c9-4fc9-905d-60e77121b26e";
constexpr const wchar_t* kUserUnreadable = L"5f5c3b47-fa0a-4581-862b-f9a955cf63a6";
constexpr const wchar_t* kStatusCaption = L"3e6fabcb-f8eb-40f2-8ed8-b10db7e47177";

QvoString Text(const wchar_t* key) { return Framework::Resources::GetString(key); }

CorporateAuthInfo* Record() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetCorporateAuthInfo() : nullptr;
}

void Install(std::unique_ptr<CorporateAuthInfo> info) {
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->SetCorporateAuthInfo(std::move(info));
}

QvoString Member(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? QvoString::FromUtf8(it->get<std::string>()) : QvoString();
}

bool PresentAndNotNull(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && !it->is_null();
}

// The four-letter code the sign-in page takes: language and region.
QvoString FourLetterLanguage() {
    QvoString code = IGLB_UILanguage::GetInst().GetLanguageCode();
    if (code.length() != 2) code = L"EN";
    if (code == L"EN") return L"enUS";
    const std::string two = code.ToUtf8();
    return QvoString::FromUtf8(std::string{char(std::tolower(two[0])), char(std::tolower(two[1])), two[0], two[1]});
}

// The host part of an address (lower case), or empty.
std::string HostOf(const std::string& url) {
    CURLU* handle = curl_url();
    std::string host;
    char* text = nullptr;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_HOST, &text, 0) == CURLUE_OK && text) {
        host = text;
        curl_free(text);
    }
    curl_url_cleanup(handle);
    for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

}  // namespace

WCorporateAuthenticationDS::WCorporateAuthenticationDS() {
    AddPostConstructCallback([this] {
        using Self = WCorporateAuthenticationDS;
        auto& table = Table();
        AddMemberProperty(table, this, L"IsLoggedIn", &Self::GetIsLoggedIn);
        DataSourcePropertyTable::RegisterCommand(table, L"LoginLogout", this, &Self::OnLoginLogout);
        AddMemberProperty(table, this, L"CorporateAuthorName", &Self::GetCorporateAuthorName);
        AddMemberProperty(table, this, L"CorporateStatusText", &Self::GetCorporateStatusText);
        AddMemberProperty(table, this, L"BrowserURL", &Self::GetBrowserURL, &Self::SetBrowserURL);
    });
}

bool WCorporateAuthenticationDS::IsLoggedIn() {
    const CorporateAuthInfo* info = Record();
    return info && !info->token.empty();
}

QvoString WCorporateAuthenticationDS::GetCorporateAuthorName() { return IsLoggedIn() ? Record()->fullName : QvoString(); }

QvoString WCorporateAuthenticationDS::GetCorporateStatusText() {
    return IsLoggedIn() ? Framework::Resources::GetString(kStatusCaption) : QvoString();
}

QvoString WCorporateAuthenticationDS::GetBrowserURL() {
    const QvoString subkey = ApplicationInfo::Settings::GetInstance().GetVersionSubkey();
    int parts[4] = {0, 0, 0, 0};
    std::sscanf(subkey.ToUtf8().c_str(), "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]);
    return QvoString::FromUtf8(CloudService::CorporateSignInUrl(
        FourLetterLanguage().ToUtf8(), ApplicationInfo::Settings::GetInstance().GetProductName().ToUtf8(),
        FormatVersionString(parts[0], parts[1], parts[2], parts[3]).ToUtf8()));
}

bool WCorporateAuthenticationDS::IsServiceUrl(const std::string& url) {
    const std::string service = CloudService::ServiceBaseUrl();
    return Internet::IsHttpsUrl(url) && Internet::IsHttpsUrl(service) && !HostOf(url).empty() &&
           HostOf(url) == HostOf(service);
}

void WCorporateAuthenticationDS::SetBrowserURL(const QvoString& url) {
    const std::string address = url.ToUtf8();
    const std::string token = CloudService::QueryParam(address, "token");
    if (!token.empty() && !IsLoggedIn() && IsServiceUrl(address) && !CompleteCorporateLogin(url))
        QvoComponent::MessageMgr::ShowError(Text(kConnectionError));
    AnnounceState();
}

void WCorporateAuthenticationDS::AnnounceState() {
    NotifyPropertyChanged(L"IsLoggedIn,LoginLogout,CorporateAuthorName,CorporateStatusText");
}

bool WCorporateAuthenticationDS::ExchangeCorporateToken(const std::string& pageToken) {
    const std::optional<std::string> token = CloudService::ExchangeCorporateToken(pageToken);
    if (!token) return false;
    auto info = std::make_unique<CorporateAuthInfo>();
    info->token = QvoString::FromUtf8("_gvt=" + *token);
    Install(std::move(info));
    return true;
}

bool WCorporateAuthenticationDS::CompleteCorporateLogin(const QvoString& url) {
    if (!ExchangeCorporateToken(CloudService::QueryParam(url.ToUtf8(), "token"))) return false;
    const Internet::HttpResponse response = CloudService::CorporateUser(Record() ? Record()->token.ToUtf8() : std::string());
    const std::optional<nlohmann::json> user =
        response.status == 200 ? CloudService::ParseObject(response.body) : std::nullopt;
    if (!user) {
        // A session whose user cannot be read is no sign-in: nothing stays installed.
        Install(nullptr);
        if (response.status == 200) QvoComponent::MessageMgr::ShowError(Text(kUserUnreadable));
        return false;
    }
    ApplyCorporateUser(*user);
    Framework::ModalDialog::End(kDialog, true);
    return true;
}

void WCorporateAuthenticationDS::ApplyCorporateUser(const nlohmann::json& user) {
    auto info = std::make_unique<CorporateAuthInfo>();
    info->fullName = Member(user, "name") + L" " + Member(user, "last_name");
    info->avatar = Member(user, "avatar");
    info->email = Member(user, "email");
    info->userId = Member(user, "id");
    const auto oauth = user.find("oauth");
    if (oauth != user.end() && oauth->is_object()) {
        if (PresentAndNotNull(*oauth, "googledrive")) info->authType = CorporateAuthInfo::kAuthGoogleDrive;
        else if (PresentAndNotNull(*oauth, "azure_ad_oauth2")) info->authType = CorporateAuthInfo::kAuthAzureAd;
    }
    const CorporateAuthInfo* held = Record();
    info->token = held ? held->token : QvoString();
    Install(std::move(info));
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"CorporateLogin");
}

void WCorporateAuthenticationDS::OnLoginLogout() {
    if (IsLoggedIn()) {
        CorporateLogout();
        return;
    }
    Framework::ModalDialog::Run(kDialog, this);
}

void WCorporateAuthenticationDS::CorporateLogout() {
    SetBrowserURL(QvoString::FromUtf8(CloudService::ServiceUrl("logout")));
    const long status = CloudService::CorporateLogout(Record() ? Record()->token.ToUtf8() : std::string());
    if (status == 200) {
        Install(nullptr);
        IAppEventBroadcaster::GetInstance().NotifyListeners(L"CorporateLogout");
        AnnounceState();
    } else if (status == 400) {
        QvoComponent::MessageMgr::ShowError(Text(kSignOutRefused));
    } else {
        QvoComponent::MessageMgr::ShowError(Text(kConnectionError));
    }
}
