/*
 * Walks the running scene once, depth first, to list what is visible on the screen. The transform
 * and the view rectangle pass down from parent to child, the view shrinking at each clipping node,
 * while the boxes come back up. Entries with an empty box are dropped only after the walk.
 */
#include "desktop/script/ShownNodes.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>

#include "desktop/device/Sdl.h"
#include "engine/Engine.h"

namespace desktop {
namespace {

using engine::Node;
using engine::Rect;

const std::string& typeOf(const Node& node) {
    static std::map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) {
        const Handle<char, free> full(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
        const std::string name = full ? full.get() : "";
        // "engine::Sprite" becomes "Sprite". Without a colon, rfind gives npos, and npos + 1 is 0,
        // so the whole name stays.
        entry->second = name.substr(name.rfind(':') + 1);
    }
    return entry->second;
}

/// Answers the box of the node, cut to `view`.
Rect collect(const Node& node, const engine::Transform& parentToWorld, Rect view, std::vector<ShownNode>& shown) {
    if (!node.isVisible()) return {};
    const engine::Transform toWorld = parentToWorld * node.toParentTransform();
    if (node.isClipping()) view = view.intersection(toWorld.apply(node.clipRect()));
    const Rect own = toWorld.apply(Rect({}, node.getContentSize()));

    // An index outlives the growth of the vector as the children add their entries; a reference
    // would not.
    const size_t index = shown.size();
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    shown.push_back(
        {typeOf(node), node.getName(), sprite ? sprite->getPictureName() : "", label ? label->getString() : ""});

    Rect ofChildren;
    for (const Node* child : node.getChildren()) {
        const Rect box = collect(*child, toWorld, view, shown);
        if (!box.empty()) ofChildren = ofChildren.empty() ? box : ofChildren.united(box);
    }
    const Rect inView = own.intersection(view);
    // A group without a size, whose children span x from 0 to 10 and from 20 to 30, gets a box
    // from 0 to 30.
    return shown[index].box = inView.empty() ? ofChildren : inView;
}

}  // namespace

std::vector<ShownNode> shownNodes() {
    std::vector<ShownNode> shown;
    if (const Node* scene = engine::director().getRunningScene())
        collect(*scene, {}, {{}, engine::visibleSize()}, shown);
    std::erase_if(shown, [](const ShownNode& node) { return node.box.empty(); });
    return shown;
}

}  // namespace desktop
