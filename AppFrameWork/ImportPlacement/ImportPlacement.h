// The interactive placement of imported files, in its least form: the
// import placement state hands the view's messages to it, and a click
// imports the files at the clicked point (a file of several objects as one
// group centred there); Escape or a cancel leaves without importing.
#pragma once

#include <memory>
#include <vector>

#include "Strings/QvoString.h"
#include "ToolBase/IDrawViewComponent.h"

class WQZView;

// The names as one wide-character list: each followed by a 0, and one more
// 0 at the end (no name: the single 0).
std::vector<wchar_t> MakeImportFileList(const std::vector<QvoString>& files);

class ImportPlacement : public IImportPlaceState {
public:
    explicit ImportPlacement(WQZView* view) : m_view(view) {}

    void SetName(const QvoString& name) { m_name = name; }
    const QvoString& GetName() const noexcept { return m_name; }
    void SetFiles(std::vector<QvoString> files) { m_files = std::move(files); }
    const std::vector<QvoString>& GetFiles() const noexcept { return m_files; }
    std::vector<wchar_t> GetFileList() const { return MakeImportFileList(m_files); }
    WQZView* GetView() const noexcept { return m_view; }
    // True once the files were placed.
    bool IsPlaced() const noexcept { return m_placed; }

    void OnMessage(IDrawViewComponent* view, uint32_t message, uint64_t wParam, int64_t lParam) override;

private:
    // Back to the pick state: the placement is over.
    void Finish(IDrawViewComponent* view);

    WQZView* m_view;
    QvoString m_name;
    std::vector<QvoString> m_files;
    bool m_placed = false;
};
