// The data source of the dialog in which the user names an anchor.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Strings/QvoString.h"

class WSetAnchorNameDS : public DataSource<WSetAnchorNameDS> {
public:
    static constexpr int kMaxNameLength = 256;

    WSetAnchorNameDS();

    bool IsAccepted() const noexcept { return m_accepted; }
    QvoString GetAnchorName() { return m_name; }
    // An unchanged name (compared case-sensitively) announces nothing.
    void SetAnchorName(const QvoString& name);
    int GetMaxNameLength() { return kMaxNameLength; }
    // Accepts the name and closes the dialog.
    void OnAcceptAnchorName();

private:
    void BuildTable();
    bool m_accepted = false;
    QvoString m_name;
};

inline constexpr const wchar_t* kSetAnchorNameDialog = L"de32b4ff-6d54-ee89-44ee-308539930222";
