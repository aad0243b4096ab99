#pragma once

#include "Prelude.h"

// The fire balloon, which floats in to its station and away again.
class Balloon : public Node {
public:
    static Balloon* createBallon() { return make<Balloon>(); }
    bool init();

    bool isArrived() const { return arrived_; }
    bool isFlyingIn() const { return flyingIn_; }
    bool detectionTouchElements(const Touch& touch) const;

    void intoMainScene();
    void mainSceneWait();
    void outMainScene();
    void visitorGetNeedItem() { outMainScene(); }

    bool calledAtOnce = false;  // on its way for diamonds: the station takes no taps until it is there

private:
    void visiMoveToMainSceneOver();
    void visiMoveToOutMainSceneOver();

    bool arrived_ = false;
    bool leaving_ = false;
    bool comeBackPending_ = false;
    bool flyingIn_ = false;
};
