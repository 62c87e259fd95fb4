#include "CustomUi/ModalColorSelector.h"

#include "Colour/ColourText.h"
#include "Framework/Answers.h"
#include "Utilities/CallJournal.h"

namespace colorUI {

namespace {

class ModalColorSelector final : public IModalColorSelector {
public:
    explicit ModalColorSelector(QvoString id) : m_id(std::move(id)) {}
    void SetColor(const CLR_COLORSPEC& colour) override { m_colour = colour; }
    void SetSecondColor(const CLR_COLORSPEC& colour) override { m_second = colour; }
    void SetOption(int option) override { m_option = option; }
    int RunModal() override {
        QvoUtils::JournalStep("ModalColorSelector " + m_id.ToUtf8());
        const std::optional<Framework::Answer> answer = Framework::AnswerQueue::Take();
        if (!answer || answer->kind != Framework::AnswerKind::Text) return 1;
        CLR_COLORSPEC chosen;
        QvoString error;
        // A colour that does not read is no choice.
        if (!ParseColourText(answer->path, chosen, error)) return 1;
        m_colour = chosen;
        return 0;
    }
    CLR_COLORSPEC GetColor() const override { return m_colour; }

private:
    QvoString m_id;
    CLR_COLORSPEC m_colour, m_second;
    int m_option = 0;
};

}  // namespace

std::unique_ptr<IModalColorSelector> IModalColorSelector::Create(const QvoString& dialogId) {
    if (QvoUtils::FailurePoint("colorUI::IModalColorSelector::Create")) return nullptr;
    return std::make_unique<ModalColorSelector>(dialogId);
}

}  // namespace colorUI
