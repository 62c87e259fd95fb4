/*
 * Supplies a tablet object that carries only its title; the frame pointer is ignored.
 */
#include "PenTablet/PenTablet.h"

#include "Utilities/CallJournal.h"

namespace {
class Tablet final : public PenTablet::IPenTablet {
public:
    explicit Tablet(QvoString title) : m_title(std::move(title)) {}
    const QvoString& GetTitle() const override { return m_title; }

private:
    QvoString m_title;
};
}  // namespace

std::unique_ptr<PenTablet::IPenTablet> PenTablet::CreatePenTablet(void*, const QvoString& title) {
    QvoUtils::JournalStep("CreatePenTablet");
    // The step is journalled before this test, so a failed creation is recorded too. Callers must
    // handle the null.
    if (QvoUtils::FailurePoint("CreatePenTablet")) return nullptr;
    return std::make_unique<Tablet>(title);
}
