// The corporate user the application holds after an organisation sign-in.
#pragma once

#include "Strings/QvoString.h"

struct CorporateAuthInfo {
    // How the organisation signed the user in.
    enum AuthType { kAuthNone = 0, kAuthGoogleDrive = 2, kAuthAzureAd = 3 };

    QvoString fullName, avatar, email, userId;
    QvoString token;  // "_gvt=" and the session token; empty: not signed in
    int authType = kAuthNone;
};
