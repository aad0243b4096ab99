#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node draws. For a plain rectangle `Node::setClipping` is cheaper.
class ClipNode : public Node {
public:
    static ClipNode* create(Node* stencil = nullptr) { return make<ClipNode>(stencil); }
    bool init(Node* stencil = nullptr);

    /// The stencil lies in this node's space and runs its actions like a child.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    /// Shows the children where the stencil does not draw.
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Only texels more opaque than this count. At 1, the default, the whole rectangle of each picture counts.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void drawTree(Canvas& canvas, const Paint& paint) override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
