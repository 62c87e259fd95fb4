/*
 * Keeps an XML tree in step with a folder of palette files and carries out the user's commands on
 * those files. A command typically resolves the current node to a path with FileOf, changes the
 * disk, then calls RefreshTree, which rebuilds the tree and announces the bound properties. Nodes
 * are replaced at each rebuild, so selection, check marks and clipboard are remembered as paths.
 * Check marks live in one static set shared by all instances, while the rest is state of the
 * single manager.
 */
#include "CustomUi/WCuiColorPaletteManagerDS.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "Binding/DataSourceImpl.h"
#include "Colour/ColourText.h"
#include "Framework/MessageBox.h"
#include "UtilUi/FileDialogs.h"
#include "Utilities/UserFolders.h"

namespace fs = std::filesystem;

namespace {

const wchar_t* const kPaletteExtension = L".xml";
// Folders nest no deeper than this in the tree.
constexpr int kMaxDepth = 16;

fs::path FsPath(const QvoString& path) { return fs::path(path.ToUtf8()); }
QvoString FromFs(const fs::path& path) { return QvoString::FromUtf8(path.string()); }

// A name the user typed as one file name; none when it cannot be one.
std::optional<std::wstring> SafeName(const QvoString& typed) {
    // Blanks at both ends go first, so the tests below see the final name: "  Warm reds " becomes
    // "Warm reds", and a name of blanks alone is refused as empty.
    std::wstring name(typed.view());
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    while (!name.empty() && blank(name.front())) name.erase(name.begin());
    while (!name.empty() && blank(name.back())) name.pop_back();
    if (name.empty() || name == L"." || name == L".." || name.size() > 200) return std::nullopt;
    // Both separators are refused on every platform, so a typed name such as "a/b" cannot reach
    // into another folder.
    for (wchar_t c : name)
        if (c < 0x20 || c == L'/' || c == L'\\' || c == 0x7F) return std::nullopt;
    return name;
}

// `wanted` in the folder, or "wanted (2)", "wanted (3)"... when taken.
fs::path UniquePath(const fs::path& folder, const std::wstring& stem, const std::wstring& extension) {
    fs::path candidate = folder / (stem + extension);
    // Numbering starts at 2 because the plain name counts as the first: with "Reds.xml" and "Reds
    // (2).xml" present, the result is "Reds (3).xml".
    for (int n = 2; fs::exists(candidate) && n < 10000; ++n)
        candidate = folder / (stem + L" (" + std::to_wstring(n) + L")" + extension);
    return candidate;
}

// Compares whole path components after resolving links and "..", not characters: for a root
// "/p/Pal", "/p/Pal/a.xml" is below it but "/p/Pal2/a.xml" is not. A path equal to the root counts
// as below.
bool Below(const fs::path& root, const fs::path& path) {
    std::error_code code;
    const fs::path a = fs::weakly_canonical(root, code), b = fs::weakly_canonical(path, code);
    if (code) return false;
    const auto [end, rest] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return end == a.end();
}

}  // namespace

WCuiColorPaletteManagerDS::WCuiColorPaletteManagerDS()
    : WCuiColorPaletteManagerDS(FromFs(FsPath(SystemIO::UserFolders::Data()) / "Palettes")) {}

// Uses BuildTree rather than RefreshTree because Announce calls GetPaletteDataSource, which is
// pure virtual here and has no override to reach while the base class is being constructed.
WCuiColorPaletteManagerDS::WCuiColorPaletteManagerDS(const QvoString& rootFolder)
    : m_root(rootFolder), m_document(WXmlDoc::FromText(L"<PaletteManager/>")) {
    std::error_code code;
    fs::create_directories(FsPath(m_root), code);
    BuildTree();  // announcing waits: the binding side is not made yet
}

WCuiColorPaletteManagerDS::~WCuiColorPaletteManagerDS() = default;

// Entries are written in the form Relative returns, the same text as an item's path attribute; any
// other spelling of a path would not match in AddChildren or UpdateCheckedList.
std::set<QvoString>& WCuiColorPaletteManagerDS::ShownPalettes() {
    static std::set<QvoString> shown;
    return shown;
}

void WCuiColorPaletteManagerDS::Announce(const wchar_t* names) {
    // The cast gives null both for a missing source and for one of another type, and the
    // announcement is then dropped. Several property names go in one comma-separated string.
    if (auto* source = dynamic_cast<IDataSourceImpl*>(GetPaletteDataSource())) source->NotifyPropertyChanged(names);
}

QvoString WCuiColorPaletteManagerDS::Relative(const QvoString& path) const {
    std::error_code code;
    return FromFs(fs::relative(FsPath(path), FsPath(m_root), code));
}

void WCuiColorPaletteManagerDS::AddChildren(WXmlNode parent, const QvoString& folder, int depth) {
    std::error_code code;
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(FsPath(folder), code)) entries.push_back(entry);
    // Directory iteration has no fixed order, so entries are sorted by path to keep the tree
    // stable from one rebuild to the next.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const fs::directory_entry& entry : entries) {
        // is_directory follows links, so linked folders are excluded separately; a link back to a
        // parent folder would otherwise be walked again and again.
        const bool folderEntry = entry.is_directory(code) && !entry.is_symlink(code);
        const bool palette = entry.is_regular_file(code) && entry.path().extension() == ".xml";
        if (!folderEntry && !palette) continue;
        WXmlNode item = parent.AppendChild(L"item");
        item.SetAttribute(L"type", folderEntry ? L"folder" : L"palette");
        // A palette shows its stem, "Reds" for "Reds.xml", while a folder keeps its full name, so
        // that "v1.2" does not lose its ".2".
        item.SetAttribute(L"name", QvoString::FromUtf8((folderEntry ? entry.path().filename() : entry.path().stem()).string()));
        const QvoString relative = Relative(FromFs(entry.path()));
        item.SetAttribute(L"path", relative);
        if (palette) item.SetAttribute(L"checked", ShownPalettes().count(relative) ? L"1" : L"0");
        // The root's own entries are at depth 0. A folder met at the limit still gets its item,
        // but its contents are not read.
        if (folderEntry && depth < kMaxDepth) AddChildren(item, FromFs(entry.path()), depth + 1);
    }
}

void WCuiColorPaletteManagerDS::RefreshTree() {
    BuildTree();
    Announce(L"ItemTree,CheckedTreeItems,CurrentNode,ModifyEnable,EditPaletteEnable");
}

void WCuiColorPaletteManagerDS::BuildTree() {
    // The path is read before the old tree is removed, because the selection has to be found again
    // among new nodes. A selected root has an empty path and becomes no selection, which the
    // commands treat alike.
    const QvoString current = m_current ? m_current.GetAttribute(L"path") : QvoString();
    if (m_tree) m_document.GetRootElement().RemoveChild(m_tree);
    m_tree = m_document.GetRootElement().AppendChild(L"ItemTree");
    m_tree.SetAttribute(L"path", L"");
    m_tree.SetAttribute(L"type", L"root");
    AddChildren(m_tree, m_root, 0);
    m_current = WXmlNode();
    if (!current.IsEmpty()) SelectPath(current);
}

void WCuiColorPaletteManagerDS::UpdateCheckedList() {
    // Only rewrites the attributes of the existing nodes, without reading the disk, so m_current
    // stays valid.
    for (WXmlNode item : m_tree.SelectNodes(L".//item[@type='palette']"))
        item.SetAttribute(L"checked", ShownPalettes().count(item.GetAttribute(L"path")) ? L"1" : L"0");
    Announce(L"CheckedTreeItems");
}

// Hands out a copy, so a caller that edits the result does not change the manager's own tree.
WXmlNode WCuiColorPaletteManagerDS::GetItemTree() { return m_tree.Clone(); }

WXmlNode WCuiColorPaletteManagerDS::GetCheckedTreeItems() {
    WXmlDoc list = WXmlDoc::FromText(L"<checked/>");
    WXmlNode root = list.GetRootElement();
    for (const WXmlNode& item : m_tree.SelectNodes(L".//item[@checked='1']")) root.AppendCopy(item);
    return root;
}

void WCuiColorPaletteManagerDS::SetCheckedTreeItems(const WXmlNode& list) {
    // The new set replaces the old one whole, so a palette left out of the list is no longer
    // shown. Items that lie outside the root or are not regular files are dropped.
    std::set<QvoString> shown;
    for (const WXmlNode& item : list.SelectNodes(L".//item"))
        if (const std::optional<QvoString> file = FileOf(item); file && fs::is_regular_file(FsPath(*file)))
            shown.insert(Relative(*file));
    ShownPalettes() = shown;
    UpdateCheckedList();
}

void WCuiColorPaletteManagerDS::SelectPath(const QvoString& relative) {
    // The path is bound as a variable instead of being pasted into the expression, so a quote in a
    // file name cannot break the query. The root element is named ItemTree, not item, and is
    // therefore not matched.
    m_current = m_tree.SelectSingleNode(L".//item[@path=$p]", {{L"p", relative}});
}

void WCuiColorPaletteManagerDS::SetCurrentNode(const WXmlNode& node) {
    // The given node may come from a copy of the tree, so only its path is used to find the
    // manager's own node; comparisons with m_tree depend on that.
    if (node) SelectPath(node.GetAttribute(L"path"));
    else m_current = WXmlNode();
    Announce(L"CurrentNode,ModifyEnable,EditPaletteEnable,TreeItemMenu");
}

std::optional<QvoString> WCuiColorPaletteManagerDS::FileOf(const WXmlNode& item) const {
    if (!item) return std::nullopt;
    const fs::path path = FsPath(m_root) / FsPath(item.GetAttribute(L"path"));
    // An absolute path in the attribute would replace the root in the join above, and ".." could
    // climb out of it; both are caught here. An empty path yields the root itself, which is why
    // commands that change an item also ask GetModifyEnable.
    if (!Below(FsPath(m_root), path)) return std::nullopt;
    return FromFs(path.lexically_normal());
}

QvoString WCuiColorPaletteManagerDS::TargetFolder() const {
    const std::optional<QvoString> file = FileOf(m_current);
    if (!file || m_current == m_tree) return m_root;
    // With "Warm/Reds.xml" current, new items go into "Warm"; with the folder "Warm" current, they
    // go into it as well.
    return fs::is_directory(FsPath(*file)) ? *file : FromFs(FsPath(*file).parent_path());
}

int WCuiColorPaletteManagerDS::GetModifyEnable() { return m_current && m_current != m_tree ? 1 : 0; }

int WCuiColorPaletteManagerDS::GetEditPaletteEnable() {
    return m_current && m_current.GetAttribute(L"type") == L"palette" ? 1 : 0;
}

QvoString WCuiColorPaletteManagerDS::GetTreeItemMenu() {
    if (!m_current || m_current == m_tree) return L"NewEmptyPalette,CreateNewFolder,Paste";
    if (m_current.GetAttribute(L"type") == L"folder") return L"NewEmptyPalette,CreateNewFolder,Cut,Copy,Paste,Rename,Delete";
    return L"OpenPaletteEditor,Cut,Copy,Paste,Rename,Delete";
}

bool WCuiColorPaletteManagerDS::WritePaletteFile(const QvoString& path, const QvoString& name,
                                                 const std::vector<CLR_COLORSPEC>& colours) {
    WXmlDoc document = WXmlDoc::FromText(L"<palette/>");
    WXmlNode root = document.GetRootElement();
    root.SetAttribute(L"name", name);
    for (const CLR_COLORSPEC& colour : colours) root.AppendChild(L"color").SetAttribute(L"value", ColourText(colour));
    // Written beside and renamed, so a failed write leaves no partial palette.
    const fs::path target = FsPath(path), temporary = FsPath(path + L".part");
    {
        // The inner block closes the stream before the rename, so buffered text goes out under the
        // temporary name. That name ends in ".part", which AddChildren does not list as a palette.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << root.ToString(true).ToUtf8();
        if (!out) return false;
    }
    std::error_code code;
    fs::rename(temporary, target, code);
    if (code) fs::remove(temporary, code);
    return !code;
}

std::optional<std::vector<CLR_COLORSPEC>> WCuiColorPaletteManagerDS::ReadPaletteFile(const QvoString& path,
                                                                                       QvoString* error) {
    auto fail = [error](const wchar_t* reason) -> std::optional<std::vector<CLR_COLORSPEC>> {
        if (error) *error = reason;
        return std::nullopt;
    };
    std::error_code code;
    // The size is checked before any byte is read, so an oversized file is not loaded into memory.
    // Exactly 1048576 bytes is still accepted.
    const std::uintmax_t size = fs::file_size(FsPath(path), code);
    if (code) return fail(L"The palette cannot be read.");
    if (size > kMaxPaletteFileBytes) return fail(L"The file is too large to be a palette.");
    std::ifstream in(FsPath(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const WXmlDoc document = WXmlDoc::FromText(QvoString::FromUtf8(bytes));
    const WXmlNode root = document.GetRootElement();
    if (!root || root.GetName() != L"palette") return fail(L"The file is not a palette.");
    std::vector<CLR_COLORSPEC> colours;
    for (const WXmlNode& entry : root.GetChildren(L"color")) {
        // Tested before adding, so 10000 colours pass and the next one refuses the whole file. A
        // palette without colours is valid and gives an empty list, which differs from no result.
        if (colours.size() >= kMaxPaletteColors) return fail(L"The palette holds too many colours.");
        CLR_COLORSPEC colour;
        QvoString reason;
        if (!ParseColourText(entry.GetAttribute(L"value"), colour, reason)) return fail(L"A colour of the palette does not read.");
        colours.push_back(colour);
    }
    return colours;
}

void WCuiColorPaletteManagerDS::NewPalette(const std::vector<CLR_COLORSPEC>& colours) {
    const std::optional<std::wstring> typed = SafeName(m_newItemName);
    // An unusable typed name falls back to the default without a message, unlike OnRename, which
    // refuses it.
    const std::wstring stem = typed.value_or(L"New Palette");
    const fs::path path = UniquePath(FsPath(TargetFolder()), stem, kPaletteExtension);
    // The stored name is taken from the final path, so it carries any number UniquePath added,
    // such as "New Palette (2)".
    if (!WritePaletteFile(FromFs(path), QvoString::FromUtf8(path.stem().string()), colours)) {
        Framework::MessageBoxW::Show(L"The palette could not be written.", QvoString(), MB_OK | MB_ICONERROR);
        return;
    }
    const QvoString relative = Relative(FromFs(path));
    RefreshTree();
    // Selection follows the refresh because the new file has no node before it; the refresh has
    // already announced, so CurrentNode is announced once more.
    SelectPath(relative);
    Announce(L"CurrentNode");
}

void WCuiColorPaletteManagerDS::OnNewEmptyPalette() { NewPalette({}); }
void WCuiColorPaletteManagerDS::OnNewSelectedObjectsPalette() { NewPalette(CreatePaletteFromSelectedObjects()); }
void WCuiColorPaletteManagerDS::OnNewFromDocumentPalette() { NewPalette(CreatePaletteFromDocument()); }

void WCuiColorPaletteManagerDS::OnOpenPalette() {
    QvoFileDlgParams params;
    params.filter = L"Palettes (*.xml)|*.xml||";
    params.defaultExtension = L"xml";
    if (!QvoGetOpenFileName(params) || params.chosenPaths.empty()) return;
    QvoString error;
    // The chosen file is parsed in full and its colours written to a new file below the root, so
    // the original stays where it is and the tree works on its own copy.
    const std::optional<std::vector<CLR_COLORSPEC>> colours = ReadPaletteFile(params.chosenPaths.front(), &error);
    if (!colours) {
        Framework::MessageBoxW::Show(error, QvoString(), MB_OK | MB_ICONERROR);
        return;
    }
    const fs::path source = FsPath(params.chosenPaths.front());
    const fs::path path = UniquePath(FsPath(TargetFolder()), source.stem().wstring(), kPaletteExtension);
    if (!WritePaletteFile(FromFs(path), QvoString::FromUtf8(path.stem().string()), *colours)) return;
    // Added to the set before the refresh, so that AddChildren already marks the new item as
    // checked.
    ShownPalettes().insert(Relative(FromFs(path)));
    RefreshTree();
}

void WCuiColorPaletteManagerDS::OnOpenPaletteEditor() {
    if (GetEditPaletteEnable()) Framework::ModalDialog::Run(L"PaletteEditor");
}

void WCuiColorPaletteManagerDS::OnCreateNewFolder() {
    const std::wstring stem = SafeName(m_newItemName).value_or(L"New Folder");
    const fs::path path = UniquePath(FsPath(TargetFolder()), stem, L"");
    std::error_code code;
    if (!fs::create_directory(path, code)) return;
    const QvoString relative = Relative(FromFs(path));
    RefreshTree();
    SelectPath(relative);
}

void WCuiColorPaletteManagerDS::OnFlyout() { Announce(L"TreeItemMenu"); }

void WCuiColorPaletteManagerDS::OnDelete() {
    const std::optional<QvoString> file = FileOf(m_current);
    if (!file || !GetModifyEnable()) return;
    if (Framework::MessageBoxW::Show(L"Delete \"" + m_current.GetAttribute(L"name") + L"\"?", QvoString(),
                                     MB_YESNO) != IDYES)
        return;
    std::error_code code;
    // Removes a folder together with everything in it, which is why the question above comes
    // first.
    fs::remove_all(FsPath(*file), code);
    ShownPalettes().erase(Relative(*file));
    // Cleared before the refresh, so BuildTree does not search for the deleted path.
    m_current = WXmlNode();
    RefreshTree();
}

void WCuiColorPaletteManagerDS::OnCut() {
    // Only the path is noted; the file stays in place until OnPaste. A path, unlike a node,
    // survives tree rebuilds in between.
    if (const std::optional<QvoString> file = FileOf(m_current); file && GetModifyEnable()) m_clipboard = Clip{*file, true};
    Announce(L"PasteEnable");
}

void WCuiColorPaletteManagerDS::OnCopy() {
    if (const std::optional<QvoString> file = FileOf(m_current); file && GetModifyEnable()) m_clipboard = Clip{*file, false};
    Announce(L"PasteEnable");
}

void WCuiColorPaletteManagerDS::OnPaste() {
    if (!m_clipboard) return;
    const fs::path source = FsPath(m_clipboard->path), folder = FsPath(TargetFolder());
    std::error_code code;
    // Pasting "Warm" into "Warm" or "Warm/Dark" would make a folder contain itself, so both are
    // refused. The source may also have vanished since it was cut or copied.
    if (!fs::exists(source, code) || (fs::is_directory(source) && Below(source, folder))) return;  // not into itself
    const bool isFolder = fs::is_directory(source);
    const fs::path target = UniquePath(folder, (isFolder ? source.filename() : source.stem()).wstring(),
                                       isFolder ? L"" : kPaletteExtension);
    if (m_clipboard->cut) {
        fs::rename(source, target, code);
        // A cut can be pasted once, as its source path is used up; a copy stays on the clipboard
        // and can be pasted again, becoming "Reds (2)", "Reds (3)" in the same folder.
        m_clipboard.reset();
    } else {
        fs::copy(source, target, fs::copy_options::recursive, code);
    }
    RefreshTree();
    Announce(L"PasteEnable");
}

void WCuiColorPaletteManagerDS::OnRename() {
    const std::optional<QvoString> file = FileOf(m_current);
    const std::optional<std::wstring> name = SafeName(m_renameItem);
    if (!file || !GetModifyEnable()) return;
    if (!name) {
        Framework::MessageBoxW::Show(L"That name cannot be used.", QvoString(), MB_OK | MB_ICONERROR);
        return;
    }
    const fs::path from = FsPath(*file);
    // The user types no extension: "Warm" becomes "Warm.xml" for a palette and stays "Warm" for a
    // folder.
    const fs::path to = from.parent_path() / (*name + (fs::is_directory(from) ? L"" : kPaletteExtension));
    std::error_code code;
    // Checked beforehand because a filesystem rename can silently replace an existing file.
    if (fs::exists(to, code)) {
        Framework::MessageBoxW::Show(L"An item of that name exists already.", QvoString(), MB_OK | MB_ICONERROR);
        return;
    }
    fs::rename(from, to, code);
    if (code) return;
    // For a shown palette the entry moves to the new path before the refresh, so its check box
    // stays set.
    if (ShownPalettes().erase(Relative(*file))) ShownPalettes().insert(Relative(FromFs(to)));
    RefreshTree();
    SelectPath(Relative(FromFs(to)));
}

void WCuiColorPaletteManagerDS::OnBeginDrag() {
    if (const std::optional<QvoString> file = FileOf(m_current); file && GetModifyEnable()) m_dragged = *file;
}

void WCuiColorPaletteManagerDS::OnDragLeave() { m_dragged.reset(); }

void WCuiColorPaletteManagerDS::OnDragEnter(const Framework::DropDataPtr& drop) {
    // Only a drag begun in this manager, which set m_dragged, is accepted.
    if (drop) drop->accept = m_dragged ? 1 : 0;
}

void WCuiColorPaletteManagerDS::OnDragOver(const Framework::DropDataPtr& drop) { OnDragEnter(drop); }

void WCuiColorPaletteManagerDS::OnDrop(const Framework::DropDataPtr& drop) {
    if (!m_dragged) return;
    // A drop moves the dragged item into the hot item's folder, as a cut and paste.
    m_clipboard = Clip{*m_dragged, true};
    m_dragged.reset();
    // OnPaste takes its destination from m_current through TargetFolder, so the hot item is made
    // current first; with no hot item the drop goes to the root.
    m_current = m_hot ? m_hot : m_tree;
    OnPaste();
    if (drop) drop->accept = 1;
}
