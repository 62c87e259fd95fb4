// The data source between the asset manager and the application: asset
// lists written to its import properties are imported into the active
// document (placed by a click in the active view), a source's command texts
// reach the asset manager through "InvokeCommand", and it tells whether a
// document is open and whether the selection can take a fill.
#pragma once

#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "datasources/AssetManager/AssetList.h"

class WDrawAssetManagerDS : public DataSource<WDrawAssetManagerDS>, public AppEventListener {
public:
    WDrawAssetManagerDS();

    int GetDocumentActive() { return m_documentActive; }
    void SetDocumentActive(int value);
    int GetCanSelectionAcceptFill() { return m_canSelectionAcceptFill; }
    void SetCanSelectionAcceptFill(int value);
    QvoString GetInvokeCommand() { return m_invokeCommand; }
    void SetInvokeCommand(QvoString text);

    // The items of the list that go to the import: those of an asset source
    // only when the user confirms them.
    static std::vector<AssetListItem> ConfirmedItems(const QvoString& list);

    struct ImportProperty {
        const wchar_t* name;
        QvoString text;  // the last list written
    };
    // Stores the list and imports it into the active document; announced.
    void WriteImport(ImportProperty& property, const QvoString& text);

private:

    void InitEventMap() override;
    void BuildTable();
    void RegisterImport(ImportProperty& property);
    void OnNewDocument();
    void OnCloseDocument();
    void OnOpenCompSource(QvoString assetId);
    void RefreshCanSelectionAcceptFill();

    ImportProperty m_imports[6] = {
        {L"ImportString", {}},
        {L"ImportAtOriginalPositionString", {}},
        {L"ImportAndLinkString", {}},
        {L"FavImportString", {}},
        {L"FavImportAtOriginalPositionString", {}},
        {L"FavImportAndLinkString", {}},
    };
    QvoString m_invokeCommand;
    int m_documentActive = 0;
    int m_canSelectionAcceptFill = 0;
};
