// Two-phase construction: callbacks queued by constructors run once, after the
// most derived object is complete (virtual calls work in them).
#pragma once

#include <functional>
#include <vector>

namespace QvoUtils {

class PostConstructible {
public:
    virtual ~PostConstructible() = default;

    // Queues a step for post-construction; steps run in the order queued.
    void AddPostConstructCallback(std::function<void()> step) { m_steps.push_back(std::move(step)); }

    // Runs the queued steps once; a second call does nothing.
    void RunPostConstruct() {
        if (m_done) return;
        m_done = true;
        auto steps = std::move(m_steps);
        m_steps.clear();
        for (auto& step : steps) step();
        PostConstruct();
    }
    bool IsPostConstructed() const noexcept { return m_done; }

protected:
    // Runs after the queued steps; the place for a class's own final set-up.
    virtual void PostConstruct() {}

private:
    std::vector<std::function<void()>> m_steps;
    bool m_done = false;
};

}  // namespace QvoUtils
