/*
 * Answers a ruler's menu request by putting a fresh RulerDS in one long-lived data context and
 * recording the menu, position and source. Ruler windows get here through a hook installed during
 * static initialisation, and LastRulerMenu hands out the record.
 */
#include "datasources/Rulers/RulerMenu.h"

#include <memory>

#include "Framework/ConsoleOutput.h"
#include "Framework/DataContext.h"
#include "Framework/Frames/RulerWnd.h"
#include "Utilities/CallJournal.h"
#include "datasources/Rulers/RulerDS.h"

namespace {

// Created on first use, so it does not depend on the order of static initialisation.
RulerMenuShowing& Showing() {
    static RulerMenuShowing showing;
    return showing;
}

std::unique_ptr<Framework::DataContext>& MenuContext() {
    static std::unique_ptr<Framework::DataContext> context;
    return context;
}

// The ruler windows show their menu through this program's data source.
const bool s_menuHookInstalled = [] {
    Framework::WRulerWnd::SetMenuHook(&ShowRulerMenu);
    return true;
}();

}  // namespace

Framework::DataContext* GetRulerMenuContext() {
    if (!MenuContext()) MenuContext() = std::make_unique<Framework::DataContext>(L"RulerMenuContext", L"", nullptr);
    return MenuContext().get();
}

void ShowRulerMenu(Framework::WRulerWnd& window, POINT screenPoint, bool textMode) {
    Framework::DataContext* context = GetRulerMenuContext();
    // The previous menu's source goes with the new menu.
    context->DestroyDataSources();
    RulerDS* source = CreateRulerDS(context);
    if (!source) return;
    // A source the context refuses is still owned here and must be deleted; an accepted one stays
    // until the next menu clears the context.
    if (!context->AddDataSource(source)) {
        delete source;
        return;
    }
    source->SetRulerWindow(&window);
    RulerMenuShowing& showing = Showing();
    showing.menu = textMode ? kRulerTextMenu : kRulerMenu;
    showing.screenPoint = screenPoint;
    showing.source = source;
    // Counts just the menus whose source was made and accepted.
    ++showing.count;
    QvoUtils::JournalStep("ShowRulerMenu");
    Framework::PrintLine(QvoString::Format(L"[menu] %ls", showing.menu.c_str()));
}

// The reference is to the live record, so the next menu changes what the caller sees.
const RulerMenuShowing& LastRulerMenu() { return Showing(); }
