#pragma once

#include <set>
#include <vector>

#include "Prelude.h"
#include "component/PanelEnum.h"

class Panel;

/// Shows and closes every panel, and keeps the stack of the open ones. It survives a new login.
class PanelManager : public Owner {
public:
    static PanelManager* getInstance();
    PanelManager();

    /// The node that receives the panels and their masks.
    void setLayer(Node* layer) { panelLayer = layer; }
    /// Shows the panel in the next frame, in place of any other that is still waiting.
    void OpenPanel(Panel* panel);
    /// Null when it is already open, still locked, or has no panel.
    Panel* openPanelbyEnum(PanelEnum number, int a = 0, int b = 0);
    /// The manager's half of `Panel::closePanel`.
    void ClosePanel(Panel* panel);
    /// Removes every panel, without its own closing logic, and cancels the waiting one.
    void closeAllPanel();
    /// Forgets the panel as the pending one, and cancels its showing.
    void setClose(Panel* panel);
    /// A farm or its market has arrived.
    void callOpen();

    /// The topmost open panel of a class, or null.
    template <class T>
    T* findOpen() const {
        for (auto panel = panelStack.rbegin(); panel != panelStack.rend(); ++panel) {
            if (auto* found = dynamic_cast<T*>(panel->get())) return found;
        }
        return nullptr;
    }

    Weak<Node> panelLayer;
    Weak<Panel> topPanel;
    std::vector<Ref<Panel>> panelStack;
    std::set<PanelEnum> openFlags;
    bool anyOpen = false;  // cleared when any panel closes
    bool openMarketAfterLoad = false;
    bool rechargeOpen = false;
    PanelEnum currentNumber = PanelEnum::None;
    Weak<Panel> pendingPanel;  // the last one asked for, also after it is shown

private:
    void showWaitingPanel();
    void cancelWaitingPanel();

    Ref<Panel> waiting_;
};
