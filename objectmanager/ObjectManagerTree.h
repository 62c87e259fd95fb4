// The object manager docker's tree: the framework's tree control bound to
// the active document's object manager rows (through ObjectManagerDS, so the
// tree shows the view and filter that source shows). Clicks select rows and
// open them, the toggles show, lock and print layers and objects, a caption
// edit renames the row's node, and dragged rows drop through WOMDragDrop.
#pragma once

#include <memory>

#include "Framework/TreeControl.h"
#include "objectmanager/ObjectManagerDocker.h"

class ObjectManagerDS;

namespace ObjectManager {

class WOMDragDrop;

class ObjectManagerTreeSource : public Framework::ITreeControlSource {
public:
    // `source` null: the one the framework finds by name, when asked.
    explicit ObjectManagerTreeSource(ObjectManagerDS* source = nullptr);
    ~ObjectManagerTreeSource() override;

    std::size_t GetVisibleRowCount() override;
    WXmlNode GetRowItem(std::size_t visibleRow) override;
    void OnItemClicked(std::size_t visibleRow, const QvoString& itemId, WPARAM keys) override;
    bool OnCaptionEdited(std::size_t visibleRow, const QvoString& text) override;
    bool OnDragStart(std::size_t visibleRow) override;
    bool OnDragOver(std::size_t visibleRow, Framework::TreeDropMode mode) override;
    bool OnDrop(std::size_t visibleRow, Framework::TreeDropMode mode) override;
    std::uint32_t GetDropLevel(std::size_t visibleRow) override;

private:
    ObjectManagerDS* Source() const;
    // The model row of a visible row; kNoRow when there is none.
    std::size_t RowOf(std::size_t visibleRow) const;
    void ToggleState(std::size_t row, const QvoString& itemId);

    ObjectManagerDS* m_fixedSource;
    std::unique_ptr<WOMDragDrop> m_drag;
};

}  // namespace ObjectManager
