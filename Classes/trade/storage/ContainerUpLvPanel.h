#pragma once

#include "component/Panel.h"
#include "component/Ui.h"
#include "trade/storage/StorageRules.h"

class Button1;
class ContainerUpLvElements;
struct Item;

// Trades tools for a larger store or for a new piece of land. Kinds are those of StoreKind.
class ContainerUpLvPanel : public Panel {
public:
    static ContainerUpLvPanel* create() { return make<ContainerUpLvPanel>(); }
    static ContainerUpLvPanel* createUpLevelPanel(int kind, int displayKind);
    void initPanel(int kind, int displayKind);

    void upLvBtnHandler();
    void eventFunction();

    int areaId = 0;  // the land to open; set it before initPanel

private:
    std::vector<Item> expansionTools() const;
    std::vector<Item> upgradeTools() const;
    void addTools(const std::vector<Item>& tools);
    void showStore();

    int kind_ = 0;
    int displayKind_ = 0;
    std::vector<ContainerUpLvElements*> elements_;
    Button1* button_ = nullptr;
    ui::Bar bar_;
};
