// Opening and saving documents in the cloud: the list dialogs, the download
// into the local cloud folder and the upload of the active document with its
// thumbnail, optionally opening the service's share page.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "AppFrameWork/QZApp/DocumentPaths.h"
#include "Utilities/PrivateTempFolder.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/CDrawlibView.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeContainer.h"
#include "Filter/BitmapCodec.h"
#include "Framework/MessageBox.h"
#include "Framework/WebBrowser.h"
#include "ResourceLib/Resources.h"
#include "cloud/CloudFolders.h"
#include "cloud/CloudService.h"
#include "cloud/CloudThumbnailImage.h"
#include "cloud/FileNameEscaping.h"
#include "cloud/WMavikCloudDS.h"

namespace {

constexpr const wchar_t* kKeepOpenQuestion = L"714f192b-f3f4-44eb-89e8-61e0fb08f3ca";

std::string Utf8(const QvoString& text) { return text.ToUtf8(); }
QvoString Wide(const std::string& text) { return QvoString::FromUtf8(text); }
namespace fs = std::filesystem;

CDrawlibDoc* ActiveDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetActiveDocument() : nullptr;
}

// The picture a saved document keeps, over white (a JPEG has no
// transparency), as the thumbnail JPEG; false when it keeps none.
bool WriteDocumentThumbnail(const QvoString& documentPath, const QvoString& path) {
    std::string png, error;
    if (!NativeContainer::ReadThumbnail(Utf8(documentPath), png, error)) return false;
    DecodedBitmap bitmap;
    if (!DecodeBitmap(reinterpret_cast<const unsigned char*>(png.data()), png.size(), bitmap, error)) return false;
    for (std::uint32_t& pixel : bitmap.pixels) pixel = RgbaOverWhite(pixel);
    return EncodeJpegFile(path, bitmap, 85, error);
}

}  // namespace

void WMavikCloudDS::Open() {
    if (!CheckOffline()) return;
    CheckSignedIn();
    if (GetAuthValue().empty()) return;
    if (RefreshFileList()) Framework::ModalDialog::Run(kOpenDialog, this);
    ClearFileList();
}

void WMavikCloudDS::Save() {
    if (!CheckOffline()) return;
    CheckSignedIn();
    if (GetAuthValue().empty()) return;
    if (RefreshFileList()) ShowSaveDialog();
    ClearFileList();
}

void WMavikCloudDS::ShowSaveDialog() {
    const CDrawlibDoc* document = ActiveDocument();
    QvoString title = document ? document->GetTitle() : QvoString();
    // The title of a downloaded file is its escaped local name.
    SetFileName(CloudFileNames::Unescape(title));
    Framework::ModalDialog::Run(kSaveDialog, this);
}

void WMavikCloudDS::OnDownloadFile() {
    Framework::ModalDialog::End(kOpenDialog, true);
    std::error_code error;
    if (DownloadCurrentFile() && fs::exists(Utf8(m_localDownloadPath), error)) {
        if (m_keepOpenDocument) {
            m_keepOpenDocument = false;
            return;
        }
        if (WQZApp* app = WQZApp::Get()) app->OpenDocumentFile(m_localDownloadPath);
        return;
    }
    ShowConnectionError();
}

bool WMavikCloudDS::DownloadCurrentFile() {
    if (m_entries.empty()) return false;
    m_fileId = m_currentItem.IsValid() ? m_currentItem.GetAttribute(L"guid") : QvoString();
    CloudFileEntry* entry = nullptr;
    for (CloudFileEntry& candidate : m_entries)
        if (candidate.id == m_fileId) entry = &candidate;
    if (!entry) return false;
    const auto url = CloudService::FileDownloadUrl(Utf8(GetAuthValue()), Utf8(m_fileId));
    if (!url) return false;
    entry->downloadUrl = Wide(*url);
    const fs::path folder = Utf8(CloudFolders::LocalCloudFolder());
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) return false;
    const fs::path target = folder / Utf8(CloudFileNames::Escape(entry->name));
    m_localDownloadPath = Wide(target.string());

    if (fs::exists(target, error)) {
        auto* open = dynamic_cast<CDrawlibDoc*>(FindOpenDocument(m_localDownloadPath));
        if (open && open->IsModified()) {
            const int answer = QvoComponent::MessageMgr::ShowConfirmation(
                QvoString::Format(Framework::Resources::GetString(kKeepOpenQuestion).c_str(), m_localDownloadPath.c_str()),
                MB_YESNO);
            if (answer != IDYES) {
                if (ActiveDocument() != open)
                    if (CDrawlibView* view = open->GetFirstView()) view->ActivateFrame();
                m_keepOpenDocument = true;
                return true;
            }
            open->OnCloseDocument();
        }
    }
    // The download goes to a new file beside the target, which replaces the
    // old one only once it is complete.
    std::string partial = (folder / ".download-XXXXXX").string();
    const int descriptor = ::mkstemp(partial.data());
    if (descriptor < 0) return false;
    ::close(descriptor);
    const bool done = CloudService::DownloadToFile(*url, partial);
    if (!done || (fs::rename(partial, target, error), error)) {
        fs::remove(partial, error);
        return false;
    }
    return true;
}

bool WMavikCloudDS::SaveDocumentToTemp(const QvoString& path) {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return false;
    std::error_code error;
    return WIOSaveTuzmarFile(document, path) == WIO_OK && fs::is_regular_file(Utf8(path), error);
}

void WMavikCloudDS::UploadThumbnail(const QvoString& documentPath, const QvoString& thumbnailPath) {
    if (WriteDocumentThumbnail(documentPath, thumbnailPath))
        CloudService::PutFileToUrl(Utf8(m_thumbnailUploadUrl), Utf8(thumbnailPath), CloudService::kThumbnailType);
}

void WMavikCloudDS::UploadFile(bool share) {
    if (!GetUploadButtonEnable()) return;
    Framework::ModalDialog::End(kSaveDialog, true);
    m_replaceConfirmed = false;
    const CloudFileEntry* existing = nullptr;
    for (const CloudFileEntry& entry : m_entries)
        if (entry.name == m_fileName) existing = &entry;
    if (existing) {
        if (Framework::ModalDialog::Run(kReplaceDialog, this)) m_replaceConfirmed = true;
        if (!m_replaceConfirmed) return;
        m_fileId = existing->id;
    }
    // The upload's files, removed on every way out.
    std::error_code noTemp;
    const SystemIO::PrivateTempFolder temp(Wide(fs::temp_directory_path(noTemp).string()), "QvoCloud_");
    if (!temp.Made()) return;
    const QvoString documentPath = temp.File(L"QvoCloud_" + CloudFileNames::Escape(m_fileName));
    if (!SaveDocumentToTemp(documentPath)) return;

    const std::string auth = Utf8(GetAuthValue());
    bool created = false;
    bool ok = true;
    if (!m_replaceConfirmed) {
        m_fileId = QvoString();
        const auto id = CloudService::CreateFile(auth, Utf8(m_fileName));
        ok = id.has_value();
        if (ok) {
            m_fileId = Wide(*id);
            created = true;
        }
    }
    std::optional<CloudService::UploadUrls> urls;
    if (ok) urls = CloudService::RequestUploadUrls(auth, Utf8(m_fileId));
    ok = ok && urls;
    if (ok) {
        m_documentUploadUrl = Wide(urls->document);
        m_thumbnailUploadUrl = Wide(urls->thumbnail);
        UploadThumbnail(documentPath, temp.File(L"thumbnail.jpg"));
        ok = CloudService::PutFileToUrl(urls->document, Utf8(documentPath), CloudService::kDocumentType);
    }
    if (ok) {
        const bool untrashed = CloudService::Untrash(auth, Utf8(m_fileId));
        CloudService::Publish(auth, Utf8(m_fileId));
        ok = untrashed;
    }
    if (!ok) {
        ShowConnectionError();
        // Only a record this upload made goes: a replaced file stays the user's.
        if (created && !m_fileId.empty() && CloudService::DeleteFile(auth, Utf8(m_fileId))) {
            m_fileId = QvoString();
            m_documentUploadUrl = QvoString();
        }
        return;
    }
    if (share) {
        const std::string link = CloudService::CreateShareLink(auth, Utf8(m_fileId), Utf8(m_userEmail));
        const std::string page = CloudService::SharePageUrl(link, Utf8(m_fileId));
        if (!page.empty()) Framework::WebBrowser::Launch(Wide(page));
    }
}
