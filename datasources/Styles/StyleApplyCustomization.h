// The command category "Styles" of the customisation dialog: every style of
// the active document as a command that applies it to the selection.
#pragma once

#include "AppFrameWork/QZApp/AppMembers.h"
#include "Strings/QvoString.h"

class StyleApplyCustomization : public WCmnUI_DynamicCategory {
public:
    static constexpr unsigned kCommandFlag = 1;

    StyleApplyCustomization();

    QvoString GetCategoryId() const override { return L"a64a8032-32a1-491a-8856-2576187d2df0"; }
    QvoString GetCategoryName() const override { return m_caption; }
    // The active document's style names in sheet order, less the default
    // styles that are not registered.
    std::vector<QvoString> GetItemNames() const override;
    // The display name, each "&" doubled so that a menu shows it.
    QvoString GetItemCaption(const QvoString& name) const override;
    QvoString GetItemDescription(const QvoString& name) const override;
    QvoString GetItemImageId(const QvoString&) const override { return L"2521dcf2-bdf3-4d21-81ee-e1246430ba43"; }
    long GetItemState(const QvoString& name, unsigned& flags) override;
    // Applies the style to the active document's selection; 0 when it did.
    long InvokeItem(const QvoString& name) override;

private:
    QvoString m_caption;
};
