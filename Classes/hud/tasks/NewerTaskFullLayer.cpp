#include "hud/tasks/NewerTaskFullLayer.h"

#include "component/CommonTools.h"
#include "hud/guide/SpeechScene.h"

bool NewerTaskFullLayer::init() {
    auto* scene = add(SpeechScene::create("999_1_0"), visibleSize().center());
    scene->say(CommonTools::getText("newertaskfinal1"));
    scene->onTap = [this, scene] {
        if (++taps_ > 1) return removeFromParent();
        scene->say(CommonTools::getText("newertaskfinal2"));
    };
    return true;
}
