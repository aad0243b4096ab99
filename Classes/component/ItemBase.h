#pragma once

#include <functional>
#include <string>

#include "Prelude.h"

class SpriteGrey;

enum class TipsStyle { None = 0, Recipe = 1, Plain = 2, Decoration = 3 };

/// An item's icon, centred on its origin. It can be greyed, can pulse, and shows the tooltip while it is pressed.
class ItemBase : public Node {
public:
    static ItemBase* create() { return make<ItemBase>(); }
    static ItemBase* create(int itemId);
    /// The frame that shows an id, or the fallback picture.
    static std::string pictureNameOf(int itemId);
    /// The name of that frame, whether we have it or not.
    static std::string pictureNameByRule(int itemId);

    void setItemModelId(int itemId);
    /// Shows another item at the same content size.
    void changeItem(int itemId);
    int getItemModelID() const { return itemId_; }
    SpriteGrey* getPicture() const { return picture_; }
    void setTipsStyle(TipsStyle style) { tipsStyle_ = style; }
    TipsStyle getTipsStyle() const { return tipsStyle_; }

    void openDisabled();
    /// A press shows the recipe tooltip.
    void openDisabledTips();
    void setBaseScale(float scale);
    float getBaseScale() const { return baseScale_; }
    void setTouchEndedFun(std::function<void()> callback) { touchEnded_ = std::move(callback); }
    void registerTouchEvent(bool swallow);
    void PlayCycleEffect(float delay, float step, float pause);
    void stopAllPlayEffect() { stopAllActions(); }
    void upDataTipsPoint();

    bool tipsOpened = false;
    bool greyed = false;
    bool showsTips = false;
    bool growOnPress = false;

protected:
    // The press, for icons that do more with it.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    void playPressEffect();
    void playReleaseEffect();

private:
    void delayPlayeCycleEffect(float step, float pause);

    float baseScale_ = 1;
    Ref<TouchListener> listener_;
    SpriteGrey* picture_ = nullptr;
    std::function<void()> touchEnded_;
    int itemId_ = 0;
    TipsStyle tipsStyle_ = TipsStyle::None;
};
