/*
 * Joins a fixed table of papers and the user's stored papers into one run of indexes, table rows
 * first. Lookups by index, size or GUID all end in GetPaperInfoAt, which picks the table or the
 * store. Changes to the custom papers pass through Changed, which saves before it calls the
 * listeners; a change of the recent list only saves. Recent papers are held by GUID because
 * indexes shift when a custom paper is removed.
 */
#include "CommonUtil/PaperTypeMgr.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "CommonUtil/Units.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/UserFolders.h"
#include "Win32/Guid.h"

namespace {

struct PaperRow {
    const wchar_t* guid;
    const wchar_t* name;
    double width, height;
    int unit;
};

constexpr double kInch = kInternalUnitsPerInch;
constexpr double kMm = kInternalUnitsPerMillimetre;

// A row's position is its type number, so the custom and printer papers must stay at 0 and 1. The
// GUIDs are what the paper file's recent lines hold: if one changed here, a file still listing the
// old one would be refused whole at the next load.
constexpr PaperRow kPapers[] = {
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0000", L"Custom", 0, 0, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0001", L"From Printer", 0, 0, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0002", L"Letter", 8.5 * kInch, 11 * kInch, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0003", L"Legal", 8.5 * kInch, 14 * kInch, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0004", L"Tabloid", 11 * kInch, 17 * kInch, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0005", L"A3", 297 * kMm, 420 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0006", L"A4", 210 * kMm, 297 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0007", L"A5", 148 * kMm, 210 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0008", L"B5", 176 * kMm, 250 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0009", L"Executive", 7.25 * kInch, 10.5 * kInch, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a000a", L"Statement", 5.5 * kInch, 8.5 * kInch, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a000b", L"A0", 841 * kMm, 1189 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a000c", L"A1", 594 * kMm, 841 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a000d", L"A2", 420 * kMm, 594 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a000e", L"A6", 105 * kMm, 148 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a000f", L"B4", 250 * kMm, 353 * kMm, UNIT_MILLIMETERS},
};
constexpr int kPredefined = static_cast<int>(sizeof(kPapers) / sizeof(kPapers[0]));
constexpr double kTolerance = kInternalUnitsPerMillimetre / 100;

bool Near(double a, double b) { return std::fabs(a - b) <= kTolerance; }

bool SameSize(double w1, double h1, double w2, double h2) {
    return (Near(w1, w2) && Near(h1, h2)) || (Near(w1, h2) && Near(h1, w2));
}

QvoString NewGuidText() {
    std::random_device device;
    GUID guid;
    auto* bytes = reinterpret_cast<unsigned char*>(&guid);
    for (size_t i = 0; i < sizeof(guid); ++i) bytes[i] = static_cast<unsigned char>(device());
    // The third GUID field lies little-endian in bytes 6 and 7, so its version digit is the high
    // half of byte 7: 0xa7 becomes 0x47. Byte 8 gets the variant bits 10 on top: 0xff becomes
    // 0xbf.
    bytes[7] = static_cast<unsigned char>((bytes[7] & 0x0f) | 0x40);  // a random identifier
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    return GuidToResourceText(guid);
}

}  // namespace

namespace {
// The one holder behind GetInstance, Shutdown and Exists; an empty pointer means that no manager
// is made at present.
std::unique_ptr<CPaperTypeMgr>& Instance() {
    static std::unique_ptr<CPaperTypeMgr> instance;
    return instance;
}
}  // namespace

CPaperTypeMgr& CPaperTypeMgr::GetInstance() {
    QvoUtils::JournalStep("CPaperTypeMgr::GetInstance");
    std::unique_ptr<CPaperTypeMgr>& instance = Instance();
    if (!instance) {
        // Without a configuration folder the path stays empty, and the manager then works in
        // memory only: Load and Save both pass over an empty path.
        const QvoString folder = SystemIO::UserFolders::Config();
        instance = std::make_unique<CPaperTypeMgr>(folder.IsEmpty() ? QvoString() : folder + L"/PaperTypes.txt");
    }
    return *instance;
}

// Destroys the manager with its listeners, so a reference taken from GetInstance must not be used
// after this.
void CPaperTypeMgr::Shutdown() {
    QvoUtils::JournalStep("CPaperTypeMgr::Shutdown");
    Instance().reset();
}

bool CPaperTypeMgr::Exists() { return Instance() != nullptr; }

CPaperTypeMgr::CPaperTypeMgr(QvoString storePath) : m_path(std::move(storePath)) { Load(); }

void CPaperTypeMgr::Load() {
    std::string bytes;
    // A file that is absent or cannot be read leaves an empty store and no load error; only
    // content that was read and refused sets one.
    if (m_path.IsEmpty() || !SystemIO::File::Exists(m_path) || !SystemIO::File::ReadAll(m_path, bytes)) return;
    // Lets recent lines name predefined papers, and makes the reader refuse a custom paper that
    // carries a predefined GUID.
    auto predefined = [](const QvoString& guid) {
        return std::any_of(std::begin(kPapers), std::end(kPapers), [&](const PaperRow& row) { return guid == row.guid; });
    };
    if (ReadPaperTypeStore(bytes, predefined, m_store, m_loadError)) return;
    // Nothing of it is lost: the whole file is kept beside, and the next
    // change writes a new one.
    SystemIO::File::SetAside(m_path, L".damaged");
}

// A failed write leaves the papers in memory as changed; only the save error tells of it.
void CPaperTypeMgr::Save() {
    m_saveError.clear();
    if (!m_path.IsEmpty()) SystemIO::File::WriteAtomic(m_path, WritePaperTypeStore(m_store), &m_saveError);
}

void CPaperTypeMgr::Changed() {
    Save();
    // Because of the copy, a listener removed by another one during this round is still called
    // once more.
    const auto listeners = m_listeners;  // a listener may remove itself
    for (const auto& [id, listener] : listeners) listener();
}

int CPaperTypeMgr::GetCount() const { return kPredefined + static_cast<int>(m_store.customs.size()); }
int CPaperTypeMgr::GetPredefinedCount() const { return kPredefined; }

// With 16 table rows, index 17 is customs[1] and gets customNumber 2. An index out of range leaves
// info untouched.
bool CPaperTypeMgr::GetPaperInfoAt(int index, PaperInfo& info) const {
    if (index < 0 || index >= GetCount()) return false;
    if (index < kPredefined) {
        const PaperRow& row = kPapers[index];
        info = PaperInfo{index, row.guid, row.name, row.width, row.height, row.unit};
        info.custom = index == kCustomPaper;
        info.rotatable = index != kPrinterPaper;
        return true;
    }
    const CustomPaper& paper = m_store.customs[size_t(index - kPredefined)];
    info = PaperInfo{index, paper.guid, paper.name, double(paper.width), double(paper.height), paper.unit};
    info.custom = true;
    info.customNumber = index - kPredefined + 1;
    return true;
}

QvoString CPaperTypeMgr::GetPaperNameAt(int index) const {
    PaperInfo info;
    return GetPaperInfoAt(index, info) ? info.name : QvoString();
}

QvoString CPaperTypeMgr::GetPaperGUIDAt(int index) const {
    PaperInfo info;
    return GetPaperInfoAt(index, info) ? info.guid : QvoString();
}

// The size counts only for type 0. A user's paper of that size comes back with its own index, name
// and GUID; otherwise row 0 is returned with the given sides filled in.
bool CPaperTypeMgr::GetPaperInfo(int type, double width, double height, PaperInfo& info) const {
    if (type != kCustomPaper) return GetPaperInfo(type, info);
    const int custom = FindCustomPaper(width, height);
    if (custom >= 0) return GetPaperInfoAt(custom, info);
    if (!GetPaperInfoAt(kCustomPaper, info)) return false;
    info.width = width, info.height = height;
    return true;
}

// Returns an index for GetPaperInfoAt, not a position in the store; where two custom papers share
// a size, the earlier one wins.
int CPaperTypeMgr::FindCustomPaper(double width, double height) const {
    for (size_t i = 0; i < m_store.customs.size(); ++i)
        if (SameSize(m_store.customs[i].width, m_store.customs[i].height, width, height)) return kPredefined + int(i);
    return -1;
}

int CPaperTypeMgr::FindPredefinedPaperByName(double width, double height, const QvoString& name, PaperInfo& info) const {
    int found = -1;
    // Rows 0 and 1 have no size of their own and are passed over, or a size of zero would match
    // them.
    for (int type = kPrinterPaper + 1; type < kPredefined; ++type) {
        if (!SameSize(kPapers[type].width, kPapers[type].height, width, height)) continue;
        // The first row of the right size is kept, and a later one replaces it only if its name
        // matches. No two rows of the table share a size now, so the name decides nothing until
        // such a row is added.
        if (found < 0 || name == kPapers[type].name) found = type;
        if (name == kPapers[type].name) break;
    }
    if (found >= 0) GetPaperInfoAt(found, info);
    return found;
}

int CPaperTypeMgr::FindPredefinedPaper(double width, double height, PaperInfo& info) const {
    return FindPredefinedPaperByName(width, height, QvoString(), info);
}

std::vector<int> CPaperTypeMgr::GetPaperOrder() const {
    std::vector<int> order;
    for (int index = kPrinterPaper + 1; index < GetCount(); ++index) order.push_back(index);
    order.push_back(kCustomPaper);
    return order;
}

int CPaperTypeMgr::IndexOfGuid(const QvoString& guid) const {
    for (int index = 0; index < GetCount(); ++index)
        if (GetPaperGUIDAt(index) == guid) return index;
    return -1;
}

std::vector<int> CPaperTypeMgr::GetMRUList() const {
    std::vector<int> list;
    // Indexes are worked out anew at each call, so they hold only until a custom paper is removed.
    for (const QvoString& guid : m_store.recent)
        if (const int index = IndexOfGuid(guid); index >= 0) list.push_back(index);
    return list;
}

void CPaperTypeMgr::AddMRUItem(int index) {
    const QvoString guid = GetPaperGUIDAt(index);
    if (guid.IsEmpty()) return;
    auto& recent = m_store.recent;
    // Using the same paper again changes nothing, so the file is not rewritten.
    if (!recent.empty() && recent.front() == guid) return;
    // Taking the old entry out before inserting at the front keeps each GUID single, and the cut
    // below keeps ten at most; the reader refuses a file that breaks either rule.
    recent.erase(std::remove(recent.begin(), recent.end(), guid), recent.end());
    recent.insert(recent.begin(), guid);
    if (recent.size() > PaperTypeStoreLimits::kMaxRecent) recent.resize(PaperTypeStoreLimits::kMaxRecent);
    Save();
}

int CPaperTypeMgr::AddCustomPaper(const QvoString& name, int width, int height, int unit, std::string* error) {
    auto refuse = [&](const char* why) {
        if (error) *error = why;
        return -1;
    };
    // The GUID is made before the check because IsValidCustomPaper demands one. Nothing is stored
    // until all the checks have passed, so a refusal leaves the papers as they were.
    const CustomPaper paper{NewGuidText(), name, width, height, unit};
    if (!IsValidCustomPaper(paper)) return refuse("a custom paper needs a plain name of 1 to 64 characters and a size");
    if (m_store.customs.size() >= PaperTypeStoreLimits::kMaxCustomPapers) return refuse("there are 100 custom papers");
    // The name is compared with predefined papers too, so "A4" is refused; the comparison is
    // exact.
    for (int index = 0; index < GetCount(); ++index)
        if (GetPaperNameAt(index) == name) return refuse("a paper of that name exists");
    m_store.customs.push_back(paper);
    Changed();
    return GetCount() - 1;
}

bool CPaperTypeMgr::RemoveCustomPaper(int index) {
    if (index < kPredefined || index >= GetCount()) return false;
    // The GUID must be fetched before the erase, after which this index means the next paper or
    // none.
    const QvoString guid = GetPaperGUIDAt(index);
    m_store.customs.erase(m_store.customs.begin() + (index - kPredefined));
    auto& recent = m_store.recent;
    // A recent entry left behind would name an unknown paper, and the reader would refuse the
    // whole file. The indexes of the custom papers after the removed one drop by one.
    recent.erase(std::remove(recent.begin(), recent.end(), guid), recent.end());
    Changed();
    return true;
}

// Numbers are not reused after a removal, so an old id cannot remove a newer listener. Listeners
// are called in the order they were added, as the map sorts by id.
int CPaperTypeMgr::AddListener(std::function<void()> listener) {
    const int id = m_nextListener++;
    m_listeners[id] = std::move(listener);
    return id;
}

void CPaperTypeMgr::RemoveListener(int id) { m_listeners.erase(id); }
