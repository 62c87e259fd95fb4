// Simple mail: hands a message and its attachments to the user's mail
// program ("xdg-email", found on the PATH and started with an argument
// vector, never through a shell), which shows it for the user to send.
#pragma once

#include <cstdint>

using ULONG_MAPI = uint32_t;

inline constexpr ULONG_MAPI SUCCESS_SUCCESS = 0;
inline constexpr ULONG_MAPI MAPI_USER_ABORT = 1;
inline constexpr ULONG_MAPI MAPI_E_FAILURE = 2;
inline constexpr ULONG_MAPI MAPI_E_LOGIN_FAILURE = 3;
inline constexpr ULONG_MAPI MAPI_E_ATTACHMENT_NOT_FOUND = 11;

inline constexpr ULONG_MAPI MAPI_LOGON_UI = 0x1;
inline constexpr ULONG_MAPI MAPI_DIALOG = 0x8;

struct MapiFileDesc {
    ULONG_MAPI reserved = 0;
    ULONG_MAPI flags = 0;
    int32_t position = -1;     // -1: attached, not placed in the text
    const char* pathName = nullptr;  // UTF-8
    const char* fileName = nullptr;
    void* fileType = nullptr;
};

struct MapiMessage {
    ULONG_MAPI reserved = 0;
    const char* subject = nullptr;    // UTF-8
    const char* noteText = nullptr;
    ULONG_MAPI fileCount = 0;
    const MapiFileDesc* files = nullptr;
};

// The mail layer as a loaded library: true when the mail program exists.
bool MAPIIsAvailable();
// Starts the mail program with the message and waits for it: 0 when it
// took the message, MAPI_E_ATTACHMENT_NOT_FOUND for a missing file,
// MAPI_E_FAILURE otherwise.
ULONG_MAPI MAPISendMail(uintptr_t session, uintptr_t uiParam, const MapiMessage* message, ULONG_MAPI flags,
                        ULONG_MAPI reserved);
