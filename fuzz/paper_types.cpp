// The user's paper file (custom and recent papers): a refused file says
// why, is set aside whole and leaves the manager with the predefined papers
// only; a read one writes back to the same bytes and reads again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CommonUtil/PaperTypeMgr.h"
#include "CommonUtil/PaperTypeStore.h"
#include "FuzzSupport.h"
#include "Utilities/File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QvoString path = FuzzSupport::WriteFile("PaperTypes.txt", data, size);
    SystemIO::File::Delete(path + L".damaged");
    CPaperTypeMgr papers(path);
    const CPaperTypeMgr none{QvoString()};
    if (!papers.GetLoadError().empty()) {
        FuzzSupport::Require(papers.GetCount() == none.GetCount() && papers.GetMRUList().empty(), "a refused file adds nothing");
        FuzzSupport::Require(FuzzSupport::Contents(path + L".damaged") == bytes, "a refused file is kept whole");
        return 0;
    }
    PaperTypeStore store;
    std::string error;
    auto known = [&](const QvoString& guid) {
        for (int i = 0; i < none.GetCount(); ++i)
            if (none.GetPaperGUIDAt(i) == guid) return true;
        return false;
    };
    FuzzSupport::Require(ReadPaperTypeStore(bytes, known, store, error), "the manager and the reader agree");
    const std::string written = WritePaperTypeStore(store);
    PaperTypeStore again;
    FuzzSupport::Require(ReadPaperTypeStore(written, known, again, error) && again == store, "what is read writes back");
    papers.AddMRUItem(papers.GetCount() - 1);
    CPaperTypeMgr reread(path);
    FuzzSupport::Require(reread.GetLoadError().empty() && reread.GetCount() == papers.GetCount(), "a saved file reads again");
    return 0;
}
