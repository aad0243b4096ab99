#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Prelude.h"

struct ActivityData;
struct ConfigFileModel;

inline constexpr std::string_view kTextFont = "ABC.TTF";
inline constexpr std::string_view kBoldFont = "LITHOGRAPH_BOLD.TTF";
/// Shown in place of an item that has no picture.
inline constexpr std::string_view kFallbackPicture = "1037.png";

/// The helpers that every screen uses. component/Ui.h has shorter forms that also place what they make.
class CommonTools {
public:
    enum class Phase { BeganOutside = -1, BeganInside = 0, Moved = 1, Ended = 2, Cancelled = 3 };
    /// At the beginning of a touch, answers whether to swallow it.
    using TouchCallback = std::function<bool(const Touch&, Node*, Phase)>;
    using Callback = std::function<void()>;

    /// Empty, and reported as missing, for a key that the text table lacks.
    static std::string getText(std::string_view key);

    // Labels. Only the two `setButtonLabel` functions add theirs to a parent.
    static Label* addLabel(std::string_view text, float size);                         // black
    static Label* addLabel(std::string_view text, float size, std::string_view font);  // black, outlined in white
    static Label* addLabel3(std::string_view text, float size, std::string_view font, Color color, bool outline = false,
                            Color outlineColor = colors::kBlack, int outlineWidth = 1);
    static Label* addLabel4(std::string_view key, float size, int paletteIndex, std::string_view font = kTextFont);
    static Label* setButtonLabel(Node* button, std::string_view key, bool atOrigin, float size);
    static Label* setButtonLabelNew(Node* button, std::string_view key, int type, float size);
    /// Colours the letters before the first `stop`.
    static void setColor(Label* label, std::string_view text, char stop, Color color);
    static void setLabelWid(Label* label, float maxWidth);

    // Buttons, not added to any parent.
    static ControlButton* addButton(std::string_view frame, Callback onTap);
    static void setBtn(ControlButton* button, std::string_view frame, Callback onTap);
    static void setButtonStat(ControlButton* button, std::string_view frame);
    static ControlButton* addGreenBtn(std::string_view key, Callback onTap);
    /// Enables a green button, or disables it and turns it grey.
    static void setGreenBtnEnabled(ControlButton* button, bool enabled);

    // Pictures
    /// A picture without a row in the table of insets stretches its middle third.
    static NineSlice* add9ScaleSprite(std::string_view name, float width, float height);
    /// The part of a 9-slice picture that stretches, as `add9ScaleSprite` uses it.
    static Rect get9ScaleInsets(std::string_view name);
    static Sprite* addSprite(std::string_view name, std::string_view fallbackName = kFallbackPicture);
    static Sprite* getFormatSprite(std::string_view frame, float x, float y);
    static std::string getSpriteName(int itemId);
    static std::string getSpriteString(std::string_view name, std::string_view number);
    static std::string getMoneyString(int moneyType);
    static Color getColor(int index);
    /// Scales the node down until it fits the box.
    static void setSpriteMinSize(Node* node, Size box);
    static void setCenter(Node* node);
    static void addChildByZ(Node* parent, Node* child);
    /// Puts the node in front of all of its siblings, whatever their z orders.
    static void bringToFront(Node* node);

    // Sound
    static void playSoundEffect(std::string_view name);
    static void playMusic(std::string_view name);

    // Time and text
    /// Wall-clock milliseconds, wrapped to 32 bits.
    static int getTimerS();
    static std::string getTimeString(int seconds, bool withDays);
    /// The time left until a server time; empty when it is past.
    static std::string getTimeString2(int serverTime);
    static std::string getBrithday(int month, int day);
    static std::string numToString(int number) { return std::to_string(number); }
    static std::vector<std::string> splite(std::string_view text, std::string_view separators);
    /// Whether bit n, counted from 1, is set.
    static bool GetIntBoolean(int bits, int n);
    /// Whether the text holds a refused word.
    static bool haveMin(std::string_view text);

    // Money and items
    /// The player's counter of a money item; null for any other item.
    static int* getMoneyNum(int itemId);
    /// How many stand on the map: animals for kind 1, else buildings.
    static int getItemNum(int kind, int modelId);
    /// The shop row that applies to the next purchase, or null.
    static const ConfigFileModel* getCurrentModel(int itemId);
    /// Its price: money type, amount, money type, amount...
    static std::vector<int> getItemMoneyById(int itemId);
    /// The count of a decoration in storage. A negative count is added to it.
    static void setItemNum(int decorationId, int count);
    static int getItemNum(int decorationId);
    /// Reports progress towards an achievement.
    static void sendChengJiuEvent(int achievementId, int amount);

    // Timed events
    static bool inActivityTime();
    static bool inActivity(int type);
    /// The record of the big event, or null.
    static ActivityData* getBigData();
    static int getTimerByday(int month, int day);
    /// Whether the autumn holiday event of 2014 runs.
    static bool haveHuoDong();

    // Touches
    static bool testRect(const Touch& touch, const Node* node);
    /// The node swallows every touch that begins on it.
    static void zheDang(Node* node);
    /// Replaces the node's listeners by one that hands every phase to the callback.
    static void touchCallBack(Node* node, TouchCallback callback);
    /// Replaces the node's listeners by one that scales `visual` while pressed. The callback may take `visual`.
    static void onClick2(Node* node, Node* visual, engine::OptionalArgument<Node*> callback, bool swallow = true,
                         float pressScale = 0.9f);
};
