/*
 * Runs the colour selector without a window: the setters store a start colour, a reference colour
 * and a mode, and DoModal settles the result from one queued answer. Callers go through the
 * interface, since the class itself is local, and read GetColor after DoModal returns 0.
 */
#include "CustomUi/ModalColorSelector.h"

#include "Colour/ColourText.h"
#include "Framework/Answers.h"
#include "Utilities/CallJournal.h"

namespace colorUI {
namespace {

constexpr int kChosen = 0;
constexpr int kCancelled = 2;

class ModalColorSelector final : public IModalColorSelector {
public:
    void SetColor(const CLR_COLORSPEC& colour) override { m_colour = colour; }
    void SetReferenceColor(const CLR_COLORSPEC& colour) override { m_reference = colour; }
    void SetMode(int mode) override { m_mode = mode; }
    CLR_COLORSPEC GetColor() const override { return m_colour; }
    CLR_COLORSPEC GetReferenceColor() const override { return m_reference; }
    int GetMode() const override { return m_mode; }

    int DoModal() override {
        const std::optional<Framework::Answer> answer = Framework::AnswerQueue::Take();
        if (!answer) return kCancelled;
        if (answer->kind == Framework::AnswerKind::Ok) return kChosen;
        if (answer->kind != Framework::AnswerKind::Menu && answer->kind != Framework::AnswerKind::Text) return kCancelled;
        // Parsed into a local first, so a text that does not read cancels and leaves the start
        // colour in m_colour untouched.
        CLR_COLORSPEC chosen;
        QvoString error;
        if (!ParseColourText(answer->path, chosen, error)) return kCancelled;
        m_colour = chosen;
        return kChosen;
    }

private:
    CLR_COLORSPEC m_colour, m_reference;
    int m_mode = 0;
};

}  // namespace

std::unique_ptr<IModalColorSelector> IModalColorSelector::Create(const QvoString& dialogId) {
    // The identifier is only tested for being empty; it is not kept, and does not alter how the
    // selector behaves.
    if (dialogId.IsEmpty() || QvoUtils::FailurePoint("colorUI::IModalColorSelector::Create")) return nullptr;
    return std::make_unique<ModalColorSelector>();
}

}  // namespace colorUI
