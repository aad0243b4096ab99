#pragma once

#include "component/Panel.h"
#include "garden/BeeInfo.h"

// The card of a bee just caught: it is weighed, and a tap sends it flying into the album.
class BeePicturePanel : public Panel {
public:
    static BeePicturePanel* create(const BeeInfo& bee) { return make<BeePicturePanel>(bee); }
    bool init(const BeeInfo& bee);
    void update(float seconds) override;

private:
    void addScale(const BeeInfo& bee);
    void flyToAlbum();

    BeeModel model_;
    int weight_ = 0;
    int counter_ = 0;
    bool weighed_ = false;
    Node* card_ = nullptr;
    Node* scale_ = nullptr;
    Node* pointer_ = nullptr;
    Label* weightLabel_ = nullptr;
};
