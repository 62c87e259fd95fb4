// Process-wide single objects.
//
// Singleton<T, N> is a function-local static made on first use. The
// singleton library keeps one holder per type for the whole process, so
// modules that each instantiate the same accessor still share one object.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "Utilities/ThreadLock.h"

namespace QvoUtils {

template <typename T, int Tag = 0>
struct Singleton {
    static T& GetInstance() {
        static T instance;
        return instance;
    }
};

class SingletonLibrary {
public:
    struct Entry {
        // The holder made by the factory given at the first request.
        std::shared_ptr<void> holder;
        // Guards what the holder keeps (check, make, store under the write lock).
        ReadWriteLock lock;
    };

    // The entry of the type. With `create` set, a missing entry is made and
    // its holder filled from the factory; without, a missing entry is null.
    // Entries live until the process ends.
    static Entry* GetEntryForType(const std::type_info& type, const std::function<std::shared_ptr<void>()>& makeHolder,
                                  bool create);
};

}  // namespace QvoUtils
