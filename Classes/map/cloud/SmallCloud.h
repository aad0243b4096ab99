#pragma once

#include <string>

#include "Prelude.h"

class ItemBase;
class MovieClip;

/// The cloud on which the hired helper waits, flies off on an errand and brings back the find.
class SmallCloud : public Node {
public:
    enum class State { Home = 1, Rising, FlyingBack, BackWithFind, ComingDown, Holding };

    static SmallCloud* create() { return make<SmallCloud>(); }
    static SmallCloud* createSmallCloud() { return create(); }
    static std::string getRestTip(int seconds);
    bool init();

    void initSmallCloud();
    /// Shows the helper's state as the player data have it.
    void refresh();
    bool detectionTouchCloud(const Touch& touch) const;
    void touchCloud();
    MovieClip* getCloudMc() const { return clip_; }
    void setSmallCloudState(State state) { state_ = state; }
    void setInitState(std::string_view clipName) { startClip_ = clipName; }
    void newbieGuideSmallCloudEnterScene();

private:
    void playClip(std::string_view name, int code);
    void addBag();
    void rise();
    void flyOutAndBack();
    void comeDown();
    void showBag();
    void itemToCangku();

    MovieClip* clip_ = nullptr;
    std::string startClip_ = "tom_mascotready";
    State state_ = State::Home;
    bool touchable_ = true;
    Rect insets_;  // added to the touch box
    Weak<Sprite> bag_;
    Weak<ItemBase> bagIcon_;
};
