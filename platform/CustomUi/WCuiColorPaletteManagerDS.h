// The palette manager's model: a tree of colour palettes and folders kept as
// files and folders below the user's palette folder, which palettes are
// shown (the check boxes), and the commands that make, open, edit, rename,
// cut, copy, paste, delete and drag them. A data source binds it; the two
// document-dependent steps (the colours of a new palette made from the
// selected objects or the whole document) are its hooks.
//
// Names typed by the user become file names: a name with a separator, "."
// or "..", or a control character is refused, and every path the tree hands
// back is checked to lie below the palette folder.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "Colour/ColorSpec.h"
#include "Framework/DropData.h"
#include "Xml/WXmlDoc.h"

class IDataContext;
class IDataSource;

class WCuiColorPaletteManagerDS {
public:
    // Below the user's data folder.
    WCuiColorPaletteManagerDS();
    explicit WCuiColorPaletteManagerDS(const QvoString& rootFolder);
    virtual ~WCuiColorPaletteManagerDS();

    // The colours of a new palette: of the selected objects, of the whole document.
    virtual std::vector<CLR_COLORSPEC> CreatePaletteFromSelectedObjects() = 0;
    virtual std::vector<CLR_COLORSPEC> CreatePaletteFromDocument() = 0;
    virtual IDataContext* GetPaletteDataContext() = 0;
    // Where changes are announced.
    virtual IDataSource* GetPaletteDataSource() = 0;

    const QvoString& GetRootFolder() const noexcept { return m_root; }

    WXmlNode GetItemTree();
    WXmlNode GetCheckedTreeItems();
    void SetCheckedTreeItems(const WXmlNode& list);
    WXmlNode GetCurrentNode() { return m_current; }
    void SetCurrentNode(const WXmlNode& node);
    QvoString GetNewItemName() { return m_newItemName; }
    void SetNewItemName(const QvoString& name) { m_newItemName = name; }
    QvoString GetRenameItem() { return m_renameItem; }
    void SetRenameItem(const QvoString& name) { m_renameItem = name; }
    WXmlNode GetCurrentHotItem() { return m_hot; }
    void SetCurrentHotItem(const WXmlNode& node) { m_hot = node; }
    int GetModifyEnable();
    QvoString GetTreeItemMenu();
    int GetNewFolderEnable() { return 1; }
    int GetEditPaletteEnable();
    int GetPasteEnable() { return m_clipboard ? 1 : 0; }
    Framework::DropDataPtr GetNullDrag() { return std::make_shared<Framework::DropData>(); }
    void OnDragEnter(const Framework::DropDataPtr& drop);
    void OnDragOver(const Framework::DropDataPtr& drop);
    void OnDrop(const Framework::DropDataPtr& drop);

    void OnNewEmptyPalette();
    void OnNewSelectedObjectsPalette();
    void OnNewFromDocumentPalette();
    void OnOpenPalette();
    void OnOpenPaletteEditor();
    void OnCreateNewFolder();
    void OnFlyout();
    void OnDelete();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnRename();
    void OnBeginDrag();
    void OnDragLeave();
    void OnDeleteItem() { OnDelete(); }

    // The palettes shown anywhere in the application (paths below the root).
    static std::set<QvoString>& ShownPalettes();
    // The check boxes follow the palettes shown; the tree is read again.
    void UpdateCheckedList();
    void RefreshTree();

    // A palette file: its colours, each as stored colour text. Bounded.
    static constexpr size_t kMaxPaletteFileBytes = size_t(1) << 20;
    static constexpr size_t kMaxPaletteColors = 10000;
    static bool WritePaletteFile(const QvoString& path, const QvoString& name, const std::vector<CLR_COLORSPEC>& colours);
    static std::optional<std::vector<CLR_COLORSPEC>> ReadPaletteFile(const QvoString& path, QvoString* error);

private:
    void Announce(const wchar_t* names);
    void BuildTree();
    // The item's file or folder, when it lies below the root.
    std::optional<QvoString> FileOf(const WXmlNode& item) const;
    // The folder new items go into: the current folder, or the current palette's.
    QvoString TargetFolder() const;
    void NewPalette(const std::vector<CLR_COLORSPEC>& colours);
    void SelectPath(const QvoString& relative);
    QvoString Relative(const QvoString& path) const;
    void AddChildren(WXmlNode parent, const QvoString& folder, int depth);

    QvoString m_root;
    WXmlDoc m_document;
    WXmlNode m_tree;
    WXmlNode m_current, m_hot;
    QvoString m_newItemName, m_renameItem;
    struct Clip {
        QvoString path;
        bool cut = false;
    };
    std::optional<Clip> m_clipboard;
    std::optional<QvoString> m_dragged;
};
