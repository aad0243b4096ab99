#pragma once

#include "component/BaseTableViewCell.h"

class SpriteNode;
struct FriendData;

/// One friend in the strip; a tap on the head visits the farm.
class FriendCell : public BaseTableViewCell {
public:
    static FriendCell* create() { return make<FriendCell>(); }
    void initUI() override;
    void setFriendData(const FriendData& shown);

private:
    void btnClick() const;

    int friendId_ = 0;
    Node* content_ = nullptr;
    SpriteNode* head_ = nullptr;
    Label* name_ = nullptr;
    Label* level_ = nullptr;
    Sprite* needsHelp_ = nullptr;
};
