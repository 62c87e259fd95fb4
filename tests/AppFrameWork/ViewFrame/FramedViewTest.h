// A test of a document shown in a view frame of 400 × 300 under a window of
// its own, with the tool states registered.
#pragma once

#include <memory>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "DocEngine/DrawModel.h"
#include "Math/Units.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Windows.h"

// Builds document, parent window, frame and view in that order, each needed by the next. A derived
// fixture runs this SetUp before its own and this TearDown after its own.
class FramedViewTest : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        // The registry is a single shared instance, so states left by an earlier test are removed
        // before registering again.
        StateFactoryRegistry::Instance().Clear();
        ASSERT_TRUE(RegisterToolStates());
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        parent = MakeParentWindow();
        ASSERT_NE(parent, nullptr);
        frame = std::make_unique<CViewFrameMgr>();
        frame->SetDocumentBinding(QvoUtils::Any(document));
        ASSERT_TRUE(frame->CreateItemIn(parent));
        frame->MoveWindow(0, 0, 400, 300);
        view = frame->CreateView();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        frame.reset();
        // TearDown also runs after SetUp has stopped at a failed assertion, so the parent can
        // still be null. The frame is released first, while the window holding it exists.
        if (parent) ::DestroyWindow(parent);
        DocsTest::TearDown();
        SMSetActiveStateMachine(nullptr);
        StateFactoryRegistry::Instance().Clear();
    }

    // A rectangle over the device rectangle as the view maps it now.
    NodeData BoxOver(RECT device, std::uint32_t fill) const {
        const DocumentPoint a = view->DeviceToDocument(device.left, device.top);
        const DocumentPoint b = view->DeviceToDocument(device.right, device.bottom);
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        // Device y grows downwards and document y upwards, so the box starts at b.y and a.y - b.y
        // is its positive height. For {40, 40, 80, 80}, a comes from (40, 40) and b from (80, 80).
        data.geometry.x = a.x, data.geometry.y = b.y, data.geometry.w = b.x - a.x, data.geometry.h = a.y - b.y;
        data.fill = Fill::Uniform(fill);
        data.outline = Outline::Solid(DocUnits::FromScreenPixels(1), 0x000000);
        return data;
    }

    WQZDoc* document = nullptr;
    HWND parent = nullptr;
    std::unique_ptr<CViewFrameMgr> frame;
    WQZView* view = nullptr;

private:
    static HWND MakeParentWindow() {
        // The local static registers the class on the first call only; registering the same name
        // again would fail.
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &DefWindowProcW;
            wc.lpszClassName = L"FramedViewTestParent";
            return RegisterClassW(&wc) != 0;
        }();
        (void)registered;
        return CreateWindowExW(0, L"FramedViewTestParent", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                               nullptr, nullptr);
    }
};
