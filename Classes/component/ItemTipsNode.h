#pragma once

#include <string>

#include "Prelude.h"

/// A picture that shows a titled tooltip while it is held.
class ItemTipsNode : public Node {
public:
    static ItemTipsNode* create() { return make<ItemTipsNode>(); }

    void setTipsContent(std::string_view text, std::string_view title);
    /// Where the tooltip's centre stands on the screen.
    void setTipsPosition(float x, float y) { tipsAt_ = {x, y}; }
    /// The picture that shows the tooltip while it is held; a file or a frame (`fromFile`), found by its name either
    /// way.
    void setSprite(std::string_view name, bool fromFile = false);
    ~ItemTipsNode() override;

    Sprite* sprite = nullptr;

private:
    std::string text_;
    std::string title_;
    Point tipsAt_;
};

/// The one tooltip that every `ItemTipsNode` shows.
class ItemTipsNodeDisplay : public Node {
public:
    static ItemTipsNodeDisplay* getInstance();
    bool init();

    void showTips(std::string_view text, std::string_view title, Point position);
    void closeTips();
    bool isTipsShown() const { return shown_; }

private:
    Label* text_ = nullptr;
    Label* title_ = nullptr;
    bool shown_ = false;
};
