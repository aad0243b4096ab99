/*
 * Draws its children through a mask made by a stencil node. The stencil is not among the children,
 * so entering, leaving and cleanup are passed on to it here.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Canvas.h"

namespace engine {

bool ClipNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClipNode::setStencil(Node* stencil) {
    // While this node runs, the old stencil must leave and the new one enter, as neither event
    // comes by itself.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClipNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClipNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClipNode::drawTree(Canvas& canvas, const Paint& paint) {
    const auto drawStencil = [&] {
        // Without a stencil the mask is empty: the children vanish or, inverted, show in full.
        if (stencil_) stencil_->visit(canvas, paint.toWorld, {});
    };
    canvas.withMask(drawStencil, alphaThreshold_, inverted_, [&] { Node::drawTree(canvas, paint); });
}

}  // namespace engine
