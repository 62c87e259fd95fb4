/*
 * Turns the mode texts a tool asks for into a call on the two bar data sources, which the
 * framework finds by name.
 */
#include "AppFrameWork/QZApp/QZStateMachineApp.h"

#include "Framework/IAppFramework.h"
#include "StateMachine/PropertyBar/PropertyBarSources.h"

void QZStateMachineApp::ApplyBarModes(IDrawViewComponent* view, const QvoString& propertyBar,
                                      const QvoString& touchBar) {
    IAppFramework* framework = IAppFramework::GetInstance();
    // One empty text is allowed and passes null for its bar's source; with both empty there is
    // nothing to apply.
    if (!view || !framework || (propertyBar.IsEmpty() && touchBar.IsEmpty())) return;
    const auto find = [framework](const wchar_t* name) { return framework->FindDataSource(name); };
    ::ApplyBarModes(propertyBar.IsEmpty() ? nullptr : dynamic_cast<PropertyBarDS*>(find(L"PropertyBarDS")),
                    touchBar.IsEmpty() ? nullptr : dynamic_cast<TouchBarDS*>(find(L"TouchBarDS")), propertyBar,
                    touchBar);
}
