// The arrange-order commands of the selection (to the front or back of its
// layer or page, one forward or back, in front of or behind a picked
// object, reverse order) and whether each is possible. Each answer is
// worked out once and kept until the selection changes. While the document
// is frozen ("DeepFreeze") every answer is 0 and none is kept, so the
// announcement at the end of the freeze brings the true answers.
// It is also an item of the radial controller: a turn moves the selection
// one step forward or back.
#pragma once

#include <array>
#include <utility>

#include "AppFrameWork/Radial/BaseRadialCtlItem.h"
#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"

class WQZDoc;

class WObjectOrderingDataSource : public DataSource<WObjectOrderingDataSource>,
                                  public AppEventListener,
                                  public BaseRadialCtlItem {
public:
    // The answers, in the order of the commands.
    enum Answer { FrontOfLayer, BackOfLayer, ForwardOne, BackOne, BeforeObject, AfterObject, FrontOfPage,
                  BackOfPage, ReverseOrder, kAnswers };

    WObjectOrderingDataSource();
    void InitEventMap() override;

    bool Can(Answer answer);
    int GetFreezeDepth() const noexcept { return m_freezeDepth; }

    // ---- the item of the dial ----
    int GetFirstIntAttribute() override { return 1; }
    int GetItemKind() override { return 5; }
    Framework::RadialIcon GetIcon() override { return {L"Segoe MDL2 Assets", QvoString(L"\xE174")}; }
    QvoString GetCaption() override;
    bool GetFirstBoolAttribute() override { return true; }
    int GetSecondIntAttribute() override { return 3; }
    bool IsEnabled() override { return true; }
    double GetRealAttribute() override { return 20.0; }
    bool GetSecondBoolAttribute() override { return false; }
    bool GetThirdBoolAttribute() override { return true; }
    // Back (a negative step) or forward, when possible.
    void OnRadialRotate(double step) override;

    void OnSelectionChange();
    void OnDeepFreeze(bool freeze);
    void OnRadialCtlMgrReady() { JoinRadialController(); }

private:
    WQZDoc* Document() const;
    // The command and the availability of the I-th entry of the table.
    template <int I>
    void RunCommand();
    template <int I>
    int GetAvailability() { return Can(static_cast<Answer>(I)) ? 1 : 0; }
    template <int... I>
    void BuildTable(std::integer_sequence<int, I...>);
    bool Compute(Answer answer, WQZDoc& document);
    void Log(int kind);
    void Pick(unsigned command);

    int m_freezeDepth = 0;
    struct Cached {
        bool computed = false;
        bool value = false;
    };
    std::array<Cached, kAnswers> m_cache{};
};
