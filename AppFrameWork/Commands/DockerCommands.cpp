/*
 * Passes two docker requests on to the object data functions and formats wide text into a fixed
 * buffer. The formatter returns the number of characters kept, or -1 with an empty text when it
 * fails.
 */
#include "AppFrameWork/Commands/DockerCommands.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <initializer_list>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"

WNodeHandle CDrawDockerCommands::GetEffectControlObject(CDrawlibDoc* document) {
    return GetControllingEffectObject(document);
}

int FormatToBuffer4096(wchar_t (&buffer)[kFormatBufferSize], const wchar_t* format, ...) {
    buffer[0] = L'\0';
    if (!format) return -1;
    // A text longer than the buffer is formatted whole elsewhere and cut:
    // the wide formatter answers only "too long" and leaves the buffer unknown.
    constexpr size_t kLargest = size_t(1) << 20;
    std::vector<wchar_t> whole(kFormatBufferSize);
    va_list arguments;
    va_start(arguments, format);
    int written = -1;
    while (true) {
        // Formatting uses up an argument list, so each attempt with a larger array needs a fresh
        // copy.
        va_list attempt;
        va_copy(attempt, arguments);
        written = std::vswprintf(whole.data(), whole.size(), format, attempt);
        va_end(attempt);
        if (written >= 0 || whole.size() >= kLargest) break;
        whole.resize(whole.size() * 4);
    }
    va_end(arguments);
    if (written < 0) return -1;
    // One place is kept for the terminator: with a buffer of 4096, a text of 5000 characters is
    // cut to 4095.
    const size_t kept = std::min(size_t(written), kFormatBufferSize - 1);
    std::copy_n(whole.data(), kept, buffer);
    buffer[kept] = L'\0';
    return int(kept);
}

void CDrawDockerCommands::FocusObjectDataDocker() { SetFocusToDialogItem36404(); }
