#pragma once

#include <array>
#include <string>

#include "Prelude.h"

class SpriteAutoRemove;
class SpriteGrey;

/// A picture button, centred on its origin, with one of four looks. A change of state shows in the next frame.
class Button1 : public Node {
public:
    static Button1* create() { return make<Button1>(); }

    /// One sprite that changes its frame while disabled or unselected. The third frame is never drawn.
    void setAll(std::string_view normalFrame, std::string_view disabledFrame = {}, std::string_view thirdFrame = {});
    /// Up to three pictures: normal, disabled or unselected, and toggled.
    void setFileName(std::string_view normal, std::string_view disabled = {}, std::string_view toggled = {});
    /// A picture that is grey while disabled or unselected.
    void setSpriteGreyName(std::string_view name);
    /// A stretched picture that is the same in every state.
    void setS9Button(std::string_view name, float width, float height);
    void changeS9Image(std::string_view name, float width, float height);

    void setLabel(std::string_view text, float size, Color color, bool boldFont = false, Point position = {});
    Label* addLabel3(std::string_view text, float size, std::string_view font, Color color, bool outline = false,
                     Color outlineColor = colors::kBlack);

    void setEnabled(bool enabled);
    void setSelect(bool selected);
    void setToggle(bool toggled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    bool isToggled() const { return toggled_; }
    void renderNow() { ef(); }
    Node* getTouchArea() const { return touchArea_; }

    void onEnter() override;

    Label* label = nullptr;
    engine::OptionalArgument<Button1*> clickCallback;  // may take the button
    std::string clickSound;
    float pressScale = 1.1f;
    float pictureScale = 1;  // horizontal, of the pictures of `setFileName`

private:
    void ef();
    void redrawNextFrame();
    void listenToTouches();

    Ref<Node> touchArea_;
    Ref<TouchListener> listener_;
    Sprite* frameSprite_ = nullptr;
    SpriteGrey* greySprite_ = nullptr;
    NineSlice* slice_ = nullptr;
    std::array<SpriteAutoRemove*, 3> files_{};
    std::string normalFrame_;
    std::string disabledFrame_;
    std::string thirdFrame_;  // kept with the look, never drawn
    bool toggled_ = false;
    bool enabled_ = true;
    bool selected_ = true;
};
