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
    bool isHit(const Touch& touch) const;

    int getItemId() const { return itemId_; }
    Size getPictureSize() const { return pictureSize_; }
    bool isLocked() const { return locked_; }

private:
    Node* makePicture(Look look);

    int itemId_ = 0;
    Size pictureSize_;
    bool locked_ = false;
    Weak<Sprite> arrow_;
    Weak<BackLabel> badge_;
    Weak<ItemBase> item_;
};
