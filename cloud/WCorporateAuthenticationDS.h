// The data source of the corporate sign-in dialog, whose browser shows the
// organisation's sign-in page: it builds the page's address, takes the token
// the page hands back on the service's own host, exchanges it for a session,
// reads the user and installs it as the application's corporate user. It
// also signs that user out, ending the server's session.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Utilities/Json.h"

class WCorporateAuthenticationDS : public DataSource<WCorporateAuthenticationDS> {
public:
    static constexpr const wchar_t* kDialog = L"602e7c2d-6e43-4f3a-8036-45079c135726";

    WCorporateAuthenticationDS();

    // Signed in: the application holds a corporate record with a token.
    static bool IsLoggedIn();
    void OnLoginLogout();
    void CorporateLogout();
    bool CompleteCorporateLogin(const QvoString& url);
    bool ExchangeCorporateToken(const std::string& pageToken);
    // Installs the user the object describes (with the token held now) and
    // announces "CorporateLogin".
    static void ApplyCorporateUser(const nlohmann::json& user);

    int GetIsLoggedIn() { return IsLoggedIn() ? 1 : 0; }
    QvoString GetCorporateAuthorName();
    QvoString GetCorporateStatusText();
    QvoString GetBrowserURL();
    void SetBrowserURL(const QvoString& url);

private:
    void AnnounceState();
    // The browser's token counts only on the service's own https host.
    static bool IsServiceUrl(const std::string& url);
};
