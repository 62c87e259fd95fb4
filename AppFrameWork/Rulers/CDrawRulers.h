// The program's rulers of a view frame: what the ruler gestures mean for the
// drawing (settings dialogs, guideline set-up, the origin reset, text
// indents, columns and tabs, drops onto the ruler).
#pragma once

#include "Framework/Frames/Ruler.h"

class WQZView;
namespace Framework {
class IAppDesktopPageView;
}

class CDrawRulers : public Framework::WRuler {
public:
    explicit CDrawRulers(Framework::IAppDesktopPageView* frame) : m_frame(frame) {}
    Framework::IAppDesktopPageView* GetFrame() const { return m_frame; }

    // The text edits go to the paragraph text edited on the canvas, each
    // as one step: 0 while none is edited or nothing changes.
    int PreviewIndents(const Framework::RulerIndents& indents) override;
    int SetIndents(const Framework::RulerIndents& indents) override;
    int PreviewColumns(const Framework::RulerColumns& columns) override;
    int SetColumns(const Framework::RulerColumns& columns) override;
    int PreviewTabs(const Framework::RulerTabs& tabs) override;
    int SetTabs(const Framework::RulerTabs& tabs) override;

    // The Options dialog at its ruler page; a request while one runs is ignored.
    int RulerSetupDialog() override;
    int OnRulerDoubleClick() override { return RulerSetupDialog(); }
    // The Options dialog at its grid page.
    int GridSetupDialog() override;
    int GuidelinesSetupDialog() override;
    // Resets the origin to the page's display rectangle (left, bottom).
    int OnCornerDoubleClick() override;

    // Drags over the rulers go to the view's drop handling: a ruler takes
    // what the view takes.
    uint32_t OnDragEnter(const QvoClip::DataPtr& data, uint32_t keyState, POINT point) override;
    uint32_t OnDragOver(const QvoClip::DataPtr& data, uint32_t keyState, POINT point) override;
    bool OnDrop(const QvoClip::DataPtr& data, uint32_t effect, POINT point) override;
    uint32_t OnDropEx(const QvoClip::DataPtr& data, uint32_t defaultEffect, uint32_t effects, POINT point) override;
    void OnDragLeave() override;

    static constexpr int kRulerOptionsPage = 34;
    static constexpr int kGridOptionsPage = 32;

private:
    int OpenOptionsPage(int page);

    Framework::IAppDesktopPageView* m_frame;
};

// Brings the rulers in line with the view: resolution from its zoom, origin
// from the document's ruler origin, units from the document's preferences.
void UpdateRulersFromView(Framework::WRuler& ruler, const WQZView& view);
