// The fill and outline tools' data sources, as much of them as the colour
// docker watches: the fill and the outline colour of the active document's
// selection, announced ("SelectedFillColorSpec", "SelectedOutlineColor")
// whenever a committed, undone or redone step or another active view changes
// them, so that the docker follows changes it did not make itself. A
// selection change is only taken note of: every watcher refreshes on that
// event itself, and a second refresh would repeat the first.
#pragma once

#include <cstdint>
#include <optional>

#include "Binding/DataSourceImpl.h"
#include "Binding/PropertyDelegates.h"
#include "DocEngine/DrawFill.h"
#include "DocEngine/DrawOutline.h"
#include "Framework/Events/AppEventListener.h"

class CDrawlibDoc;

// The fill and the outline of the first selected object of the document;
// none without a document or a selection.
std::optional<Fill> FirstSelectedFill(const CDrawlibDoc* document);
std::optional<Outline> FirstSelectedOutline(const CDrawlibDoc* document);

// One watched colour of the selection: T reads it (`ReadColor`) and names
// its property (`kProperty`).
template <typename T>
class ToolSelectionSource : public DataSource<T>, public AppEventListener {
public:
    ToolSelectionSource() : AppEventListener(true) {
        this->AddPostConstructCallback([this] { RegisterProperty(); });
    }
    void InitEventMap() override {
        using Self = ToolSelectionSource;
        EventRegister0<Self>::Create(*this, L"SelectionChange", this, &Self::OnSelectionChange);
        for (const wchar_t* event : {L"TransactionChange", L"ActiveViewChange"})
            EventRegister0<Self>::Create(*this, event, this, &Self::OnChange);
    }
    // The colour of the selection now (no model when there is none).
    CLR_COLORSPEC GetSelectedColor() { return static_cast<T*>(this)->ReadColor(); }
    // Grows by one with every announced change of the colour.
    std::uint32_t GetGeneratedUniqueItem() const noexcept { return m_generation; }

private:
    void RegisterProperty() {
        Binding::AddProperty<CLR_COLORSPEC>(
            this->Table(), T::kProperty,
            Binding::Getter<CLR_COLORSPEC>::FromMember(this, &ToolSelectionSource::GetSelectedColor), {});
    }
    void OnSelectionChange() { m_color = static_cast<T*>(this)->ReadColor(); }
    // Announces the property when the colour read differs from the last.
    void OnChange() {
        const CLR_COLORSPEC now = static_cast<T*>(this)->ReadColor();
        if (now == m_color) return;
        m_color = now;
        ++m_generation;
        this->NotifyPropertyChanged(T::kProperty);
    }

    CLR_COLORSPEC m_color;
    std::uint32_t m_generation = 0;
};

class WFillDataSource : public ToolSelectionSource<WFillDataSource> {
public:
    static constexpr const wchar_t* kProperty = L"SelectedFillColorSpec";
    static const wchar_t* GetRegisteredName() { return L"WFillDataSource"; }
    // The current fill: that of the active document's first selected object.
    std::optional<Fill> GetFill() const;
    // A uniform fill's colour; no model for any other fill or none.
    CLR_COLORSPEC ReadColor() const;
};

class WOutlineDataSource : public ToolSelectionSource<WOutlineDataSource> {
public:
    static constexpr const wchar_t* kProperty = L"SelectedOutlineColor";
    static const wchar_t* GetRegisteredName() { return L"WOutlineDataSource"; }
    // The outline's colour; no model when the object has no outline.
    CLR_COLORSPEC ReadColor() const;
};
