#pragma once

#include "Prelude.h"

class BackLabel;
class ItemBase;

// One icon of the building menu: a tool, a seed or a recipe, with its drag arrow and its stock.
class BuildingMenuElement : public Sprite {
public:
    struct Look {
        bool locked = false;
        bool withCount = false;
        bool withTips = false;
    };

    static BuildingMenuElement* create() { return make<BuildingMenuElement>(); }
    ~BuildingMenuElement() override;
    bool init();

    void setMenuModelId(int itemId, Look look);
    void refreshCount();
    void setArrowVisible(bool visible);
    void setTipsEnabled(bool enabled);
    bool isHit(const Touch& touch) const;

    int getItemId() const { return itemId_; }
    bool isLocked() const { return locked_; }

private:
    Node* makePicture(Look look);

    int itemId_ = 0;
    int shownCount_ = -1;
    bool locked_ = false;
    Weak<Sprite> arrow_;
    Weak<BackLabel> badge_;
    Weak<ItemBase> item_;
};
