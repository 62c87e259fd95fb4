/*
 * Finds or makes the entry of a type in one map under one mutex, so threads racing for the first
 * request get the same entry.
 */
#include "Utilities/Singleton.h"

#include <map>
#include <mutex>
#include <typeindex>

namespace QvoUtils {

SingletonLibrary::Entry* SingletonLibrary::GetEntryForType(const std::type_info& type,
                                                           const std::function<std::shared_ptr<void>()>& makeHolder,
                                                           bool create) {
    // Never destroyed: exit-time destructors of singletons may still ask.
    static std::mutex& lock = *new std::mutex;
    static auto& entries = *new std::map<std::type_index, std::unique_ptr<Entry>>;
    std::lock_guard<std::mutex> guard(lock);
    auto it = entries.find(std::type_index(type));
    if (it != entries.end()) return it->second.get();
    if (!create) return nullptr;
    auto entry = std::make_unique<Entry>();
    // Runs with the mutex held, so the factory must not call GetEntryForType() itself. Without a
    // factory the holder stays null, and later calls do not fill it.
    if (makeHolder) entry->holder = makeHolder();
    return entries.emplace(std::type_index(type), std::move(entry)).first->second.get();
}

}  // namespace QvoUtils
