/*
 * Carries the link, alternative text, target frame and bookmark records of the property bar over
 * to the document's loggers. The loggers do the editing; a logged change then refreshes the
 * document's page size state through one shared helper. Links and frames also pass through a
 * recent list, which is written out as soon as a value is added.
 */
#include "AppFunctionalCore/ToolbarItems/InternetItems.h"

#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFrameWork/QZApp/RecentValueLists.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/ObjectAttributeLoggers.h"
#include "DocEngine/TransactionRecords.h"
#include "DocEngine/TypedLoggers.h"
#include "Internet/UrlProbe.h"

namespace {

// An empty text, a missing application or a missing list makes this do nothing.
void Remember(int list, const QvoString& text) {
    WQZApp* app = WQZApp::Get();
    if (CFRWFileList* recent = app && !text.IsEmpty() ? app->GetFileList(list) : nullptr) {
        recent->AddFile(text);
        recent->WriteList();
    }
}

// Edited in place: the analysis asks the drawing again.
bool Changed(CDrawlibDoc* document, bool logged) {
    if (auto* qzDocument = dynamic_cast<WQZDoc*>(document); qzDocument && logged) qzDocument->RefreshPageSizeState();
    return logged;
}

}  // namespace

bool SelectionAcceptsInternetProperties(CDrawlibDoc* document) {
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    WSelectionInfo* info = qzDocument ? qzDocument->GetSelectionInfo() : nullptr;
    return info && info->IsValidURLSelection();
}

// A link as the recent list keeps it: a user name and password it carries
// are not written to the preference file.
QvoString WithoutCredentials(const QvoString& url) {
    // A user name and password in an address end with an @, so a text without one is returned
    // without the UTF-8 round trip.
    if (!url.Contains(L"@")) return url;
    const std::string stripped = Internet::StripUrlCredentials(url.ToUtf8());
    return stripped.empty() ? url : QvoString::FromUtf8(stripped);
}

bool ApplyURLInfo(CDrawlibDoc* document, const WPropURLInfo& url) {
    UrlInfo info{{0, 0, 0, url.boundaryType}, url.url, {url.frontColor, url.backColor}};
    // Bits 0x5 mark the boundary and front colour as given and the address as kept. Bits 0x6 mark
    // the front colour alone, and the address in the record is used.
    if (url.changeBits & 0x1) info.values[0] |= kUrlBoundaryGiven;
    if (url.changeBits & 0x4) info.values[0] |= kUrlFrontColorGiven;
    if (url.changeBits & 0x8) info.values[0] |= kUrlBackColorGiven;
    // A boundary or colour alone leaves every selected object its own address.
    if (!(url.changeBits & 0x2) && (url.changeBits & 0xD)) info.values[0] |= kUrlAddressKept;
    const bool logged = LogUrlUpdateTransaction(document, 0, std::move(info), UrlAltName{}) != 0;
    // The recent list gets the stripped form, while the document was logged with the address as
    // given.
    Remember(RecentValueLists::kRecentUrls, WithoutCredentials(url.url));
    return Changed(document, logged);
}

bool ApplyURLAltName(CDrawlibDoc* document, const WPropURLAltName& altName) {
    if (!(altName.changeBits & 0x1)) return false;
    return Changed(document, LogUrlAltTextUpdate(document, altName.altName));
}

bool ApplyTargetFrameInfo(CDrawlibDoc* document, const WPropTargetFrameInfo& frame) {
    const bool logged = LogTargetFrameUpdate(document, frame.frame);
    Remember(RecentValueLists::kRecentTargetFrames, frame.frame);
    return Changed(document, logged);
}

bool ApplyAnchorName(CDrawlibDoc* document, const WPropAnchorName& anchor) {
    if (!SelectionAcceptsInternetProperties(document)) return false;
    // The result of the logging is dropped, so true here means that the selection accepts a
    // bookmark, not that a name was logged.
    if (anchor.changeBits & 1) Changed(document, LogAnchorNameUpdate(document, anchor.name));
    return true;
}
