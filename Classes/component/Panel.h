#pragma once

#include <functional>
#include <string>

#include "Prelude.h"
#include "component/PanelEnum.h"

/// The base of every modal window. It has no size of its own, so children are placed from its centre.
/// A touch that its background does not swallow closes it.
class Panel : public Node {
public:
    static constexpr Size kTradeSize{865, 575};

    Panel();
    ~Panel() override;

    /// Size, background and close button: the usual first call.
    void setPanelSize(int width, int height);
    /// The background: a 9-slice of the picture at the size, at a point from the panel's centre, that swallows the
    /// touches on it (so that they do not close the panel), behind the other children of its z order. It takes the
    /// place of the background before. The panel's own size (`setSize`) is left as it is.
    NineSlice* addNineSlice(std::string_view pictureName, Size size, Point at = {}, int z = 0);
    /// The close button (`closePicture`, calling `clickClose`) at a point from the panel's centre; moves the one there
    /// is already.
    ControlButton* addCloseButton(Point at, int z = 0);
    /// The vines over the two top corners of a trade panel.
    void addTradeFrame();

    void setSize(int width, int height);
    void setBack();
    void setCloseBtn();
    void setTitle(std::string_view text);
    void setTitle2(std::string_view textKey);
    /// Puts another background, at the old one's size, behind everything.
    void changeBG(NineSlice* sprite);

    /// Shows the panel in the next frame.
    void openPanel();
    virtual void closePanel();
    /// The market's advert cool-down has been bought off.
    virtual void clearAdCDEnd() {}
    /// The close button was tapped.
    virtual void clickClose();

    Label* titleLabel = nullptr;
    PanelEnum panelNumber = PanelEnum::None;
    bool maskShown = false;
    bool isOpen = false;
    Node* backNode = nullptr;  // what blocks the touches
    ControlButton* closeButton = nullptr;
    int panelWidth = 500;
    int panelHeight = 500;
    bool popIn = true;
    int panelKind = 0;  // a mark by which others recognise a panel
    bool closeOnOutsideTouch = true;
    int offsetX = 0;  // from the centre of the screen
    int offsetY = 0;
    bool closable = true;
    std::function<void()> closeCallback;
    Ref<TouchListener> touchListener;
    std::string closePicture = "ui_hd_2026_4.png";
    bool closeOthersFirst = true;
    NineSlice* background = nullptr;

private:
    /// Adds a background behind the children of its z order.
    NineSlice* putBehind(NineSlice* sprite, int z);
};
