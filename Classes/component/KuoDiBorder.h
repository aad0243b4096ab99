#pragma once

#include "Prelude.h"

/// KuoDi: land expansion. The marker of one block of land that can be bought.
class KuoDiBorder : public Node {
public:
    static KuoDiBorder* create() { return make<KuoDiBorder>(); }

    void setXY(int row, int column);
    /// Four characters, '1' for each side that has a fence.
    void setType2(std::string_view mask);
    void setFlash(bool on);

    // What the object layer asks of everything it places: a marker has no rectangle, no selection and always goes.
    virtual Rect getBuildingRect() const { return {}; }
    virtual void playSelectEffect() {}
    virtual bool removeBuilding() { return true; }

    int areaId = 0;

private:
    Sprite* overlay_ = nullptr;
};
