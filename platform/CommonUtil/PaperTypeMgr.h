// The paper types: the predefined ISO and US papers by type number (0 the
// custom paper, 1 the printer's), the user's custom papers after them, and
// the most recently used papers. Custom and recent papers live in the
// user's paper file (PaperTypeStore.h), rewritten atomically at each change.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommonUtil/PaperTypeStore.h"
#include "Strings/QvoString.h"

struct PaperInfo {
    int type = 0;           // the paper's index (custom papers: 0 as a page's type)
    QvoString guid;         // identity of the paper (GUID text)
    QvoString name;         // display name
    double width = 0;       // portrait, internal units
    double height = 0;
    int unit = 0;           // the unit the paper is measured in
    double resolution = 0;  // engine resolution, 0 when the paper has none
    bool custom = false;    // the custom paper, or one of the user's
    bool rotatable = true;  // may be turned to landscape
    int rulerValues[2] = {0, 0};
    int customNumber = 0;   // the user's custom papers count from 1
};

class CPaperTypeMgr {
public:
    static constexpr int kCustomPaper = 0;
    static constexpr int kPrinterPaper = 1;  // takes its size from the printer

    // One per process over the user's paper file in the configuration
    // folder, read when the manager is made; Shutdown lets it go (the next
    // GetInstance makes it again).
    static CPaperTypeMgr& GetInstance();
    static void Shutdown();
    static bool Exists();
    // A manager over the paper file at `storePath` (empty: none is kept).
    explicit CPaperTypeMgr(QvoString storePath);

    int GetCount() const;  // predefined and custom papers
    int GetPredefinedCount() const;
    bool GetPaperInfoAt(int index, PaperInfo& info) const;
    QvoString GetPaperNameAt(int index) const;
    QvoString GetPaperGUIDAt(int index) const;
    // By a page's paper type; with a size, type 0 is the custom paper of
    // that size (or the custom paper with that size when the user has none).
    bool GetPaperInfo(int type, PaperInfo& info) const { return GetPaperInfoAt(type, info) && type < GetPredefinedCount(); }
    bool GetPaperInfo(int type, double width, double height, PaperInfo& info) const;
    // No paper type is hidden; numbers that are no paper are.
    bool IsHidden(int type) const { return type < 0 || type >= GetPredefinedCount(); }
    // The type of a number read from a file or item (unknown numbers: custom).
    int GetTypeFromInt(int value) const { return IsHidden(value) ? kCustomPaper : value; }

    // The user's custom paper of that size in either orientation; -1 when none.
    int FindCustomPaper(double width, double height) const;
    // The predefined paper of that size in either orientation (within a
    // hundredth of a millimetre); -1 when none. By name prefers the paper
    // named `name` among those of that size.
    int FindPredefinedPaper(double width, double height, PaperInfo& info) const;
    int FindPredefinedPaperByName(double width, double height, const QvoString& name, PaperInfo& info) const;
    bool IsCustomPaper(const PaperInfo& info) const { return info.custom; }
    bool IsCustomPaper(int type, double width, double height) const {
        return type == kCustomPaper && FindCustomPaper(width, height) >= 0;
    }

    // The papers in the order lists show them: the predefined ones (not the
    // printer's), the user's, the custom paper last.
    std::vector<int> GetPaperOrder() const;
    // Most recent first.
    std::vector<int> GetMRUList() const;
    void AddMRUItem(int index);
    void SetLastPaperCustomTypeID(int id) noexcept { m_lastCustomTypeId = id; }
    int GetLastPaperCustomTypeID() const noexcept { return m_lastCustomTypeId; }

    // A new custom paper (IsValidCustomPaper, named apart from the others);
    // its index, or -1 with the reason.
    int AddCustomPaper(const QvoString& name, int width, int height, int unit, std::string* error = nullptr);
    bool RemoveCustomPaper(int index);

    // Told when the papers change (not when the recent list does).
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);

    // Why the paper file was refused at its reading (it was then set aside
    // as ".damaged"); empty when it was read or there was none.
    const std::string& GetLoadError() const noexcept { return m_loadError; }
    // Why the last write failed; empty after a good one.
    const std::string& GetSaveError() const noexcept { return m_saveError; }

private:
    void Load();
    void Save();
    void Changed();
    int IndexOfGuid(const QvoString& guid) const;

    QvoString m_path;
    PaperTypeStore m_store;
    std::string m_loadError, m_saveError;
    int m_lastCustomTypeId = 0;
    int m_nextListener = 1;
    std::map<int, std::function<void()>> m_listeners;
};
