// The radial controller (a dial): a ring of items, one of them active, that
// the dial's turns go to. Headless, the manager holds the items and a test
// or a console line turns the dial. Without an installed manager nothing
// joins the dial.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

namespace Framework {

struct RadialIcon {
    QvoString font;
    QvoString glyph;
};

// An item of the ring, in the framework's slot order.
class IRadialCtlItem {
public:
    virtual ~IRadialCtlItem() = default;
    virtual int GetFirstIntAttribute() = 0;
    virtual int GetItemKind() = 0;
    virtual RadialIcon GetIcon() = 0;
    virtual QvoString GetStringAttribute() = 0;
    virtual QvoString GetCaption() = 0;
    virtual bool GetFirstBoolAttribute() = 0;
    virtual int GetSecondIntAttribute() = 0;
    virtual bool IsEnabled() = 0;
    virtual double GetRealAttribute() = 0;
    virtual bool GetSecondBoolAttribute() = 0;
    virtual bool GetThirdBoolAttribute() = 0;
    virtual bool GetFourthBoolAttribute() = 0;
    virtual bool GetFifthBoolAttribute() = 0;
    // The dial turned by `delta` while the item is active.
    virtual void OnRadialRotate(double delta) = 0;
};

class RadialCtlManager {
public:
    // Adds the item at the end of the ring (once); the first item is active.
    void AddItem(IRadialCtlItem* item, int flags);
    void RemoveItem(IRadialCtlItem* item);
    const std::vector<IRadialCtlItem*>& GetItems() const noexcept { return m_items; }
    IRadialCtlItem* GetActiveItem() const;
    void SetActiveItem(IRadialCtlItem* item);
    // A turn of the dial: to the active item when it is enabled.
    void Rotate(double delta);

private:
    std::vector<IRadialCtlItem*> m_items;
    IRadialCtlItem* m_active = nullptr;
};

// The manager of the application's radial-control host; null without one.
RadialCtlManager* GetRadialCtlManager();
void SetRadialCtlManager(RadialCtlManager* manager);

}  // namespace Framework
