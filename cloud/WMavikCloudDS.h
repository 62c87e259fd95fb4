// The data source of the cloud documents dialogs: sign-in (personal with
// e-mail and password, or corporate through the organisation's page), the
// user's cloud files with their thumbnails, and the commands that open, save,
// share and sign out. Every request is one of CloudService's.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Framework/ImageList.h"
#include "MFC/AfxTypes.h"
#include "Xml/WXmlDoc.h"

namespace Framework {
class DataContext;
}
class WCorporateAuthenticationDS;

struct CloudFileEntry {
    QvoString id, name, downloadUrl, thumbnailUrl;
};

// The thumbnails of the file list, by file id, and the placeholder.
class CloudImageList : public Framework::ImageListBase {
public:
    void Add(const QvoString& key, std::shared_ptr<Framework::IImage> image) { m_prepared[key] = std::move(image); }

protected:
    std::shared_ptr<Framework::IImage> CreateImage(const QvoString& key) override;

private:
    std::map<QvoString, std::shared_ptr<Framework::IImage>> m_prepared;
};

class WMavikCloudDS : public DataSource<WMavikCloudDS> {
public:
    static constexpr const wchar_t* kPersonalSignInDialog = L"5215bc69-17a2-449a-8fdf-aec8db321b4f";
    static constexpr const wchar_t* kCorporateSignInDialog = L"602e7c2d-6e43-4f3a-8036-45079c135726";
    static constexpr const wchar_t* kSaveDialog = L"d14f2773-649b-4804-9db2-d535a8c46644";
    static constexpr const wchar_t* kOpenDialog = L"4dfd009e-481e-437e-a3d0-d079fae2ddc4";
    static constexpr const wchar_t* kReplaceDialog = L"78cf6781-2f9f-40fd-8aaa-e960d75b615a";
    static constexpr const wchar_t* kPlaceholderIcon = L"533a8f9e-e3e7-fdaa-44b8-16976e020d12";

    WMavikCloudDS();
    ~WMavikCloudDS() override;

    // Commands.
    void OnOkPassword();
    void OnCancelPassword();
    void LogOutOfCloud() { LogOut(false); }
    void OnOkReplaceFile();
    void OnCancelReplaceFile();
    void Open();
    void Save();
    void OnDownloadFile();
    void OnUploadFile() { UploadFile(false); }
    void OnUploadAndShareFile() { UploadFile(true); }

    // Corporate mode is a deployment setting, asked anew each time.
    static bool IsCorporateMode();
    QvoString GetAuthValue() const;
    void StoreAuthValue(const QvoString& value);
    void CheckSignedIn();
    // True when online; otherwise the connection message and "CloudOnline".
    bool CheckOffline();
    bool RefreshFileList();
    void LogOut(bool silent);
    Framework::DataContext* GetCloudContext();

    const std::vector<CloudFileEntry>& Entries() const noexcept { return m_entries; }
    const QvoString& LocalDownloadPath() const noexcept { return m_localDownloadPath; }
    const QvoString& FileId() const noexcept { return m_fileId; }

    // Properties.
    std::uint64_t GetCloudFilesCount() { return m_entries.size(); }
    Framework::ImageList GetCloudFilesImages() { return m_images; }
    WXmlNode GetCloudFilesItems() { return m_itemContainer.Clone(true); }
    WXmlNode GetCloudFilesCurrentItem() { return m_currentItem; }
    void SetCloudFilesCurrentItem(const WXmlNode& item);
    int GetMavikCloudVisible();
    int GetDownloadButtonEnable() { return m_entries.empty() ? 0 : 1; }
    int GetUploadButtonEnable();
    int GetUploadAndShareButtonEnable() { return 1; }
    int GetPromptUserEmailEnable() { return m_userEmail.empty() ? 1 : 0; }
    int GetCloudOnline();
    int GetIsLoggedIn() { return GetAuthValue().empty() ? 0 : 1; }
    QvoString GetUserPassword() { return QvoString(); }
    void SetUserPassword(const QvoString& password) { m_userPassword = password; }
    QvoString GetUserEmail() { return m_userEmail; }
    void SetUserEmail(const QvoString& email) { m_userEmail = email; }
    QvoString GetFileName() { return m_fileName; }
    void SetFileName(const QvoString& name);
    QvoString GetReplaceFileText();
    CSize GetThumbnailSpacing() { return m_thumbnailSpacing; }
    CSize GetThumbnailPadding() { return CSize{30, 10}; }
    int GetThumbnailSize();
    IDataContext* GetCloudContextValue();

private:
    // The corporate sign-in source of this source's context, or null.
    WCorporateAuthenticationDS* CorporateSource() const;
    void ShowConnectionError();
    void ClearFileList();
    void EndSignInDialog();
    // Part of saving and opening in the cloud (CloudTransfers.cpp).
    void ShowSaveDialog();
    bool DownloadCurrentFile();
    void UploadFile(bool share);
    bool SaveDocumentToTemp(const QvoString& path);
    void UploadThumbnail(const QvoString& documentPath, const QvoString& thumbnailPath);

    QvoString m_fileId, m_documentUploadUrl, m_thumbnailUploadUrl, m_localDownloadPath;
    std::vector<CloudFileEntry> m_entries;
    QvoString m_userPassword, m_userEmail, m_fileName;
    Framework::DataContext* m_cloudContext = nullptr;  // a child of this source's context, which owns it
    std::shared_ptr<CloudImageList> m_images = std::make_shared<CloudImageList>();
    WXmlDoc m_items = WXmlDoc::FromText(L"<AllCloudItems/>");
    WXmlNode m_itemContainer;
    WXmlNode m_currentItem;
    CSize m_thumbnailSpacing{0, 0};
    int m_thumbnailSize = 0;
    bool m_replaceConfirmed = false;
    bool m_keepOpenDocument = false;
};

// Gives a name the extension of a document kind unless it has one.
void EnsureDocumentExtension(QvoString& name);
