#include "AppFrameWork/DocServices/DocumentTaskProgress.h"

#include <map>
#include <mutex>

namespace DocumentTaskProgress {
namespace {
std::mutex g_lock;
std::map<int, int> g_running;
}  // namespace

// TODO: forward to QvoUtl::ITaskProgressMgr once the common utility
// layer offers it; this count stands in for it.
void BeginTask(int kind) {
    std::lock_guard<std::mutex> guard(g_lock);
    ++g_running[kind];
}

void EndTask(int kind) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_running.find(kind);
    if (it != g_running.end() && --it->second <= 0) g_running.erase(it);
}

bool IsAnyTaskRunning(std::initializer_list<int> kinds, int) {
    std::lock_guard<std::mutex> guard(g_lock);
    for (int kind : kinds)
        if (g_running.count(kind)) return true;
    return false;
}

}  // namespace DocumentTaskProgress
