#pragma once

#include "Prelude.h"

// The container that the viewport moves and scales. It is also the camera, and pushes the map along at an edge.
class DragScaleLayer : public Layer {
public:
    // The screen edge that the finger is near: left or bottom, right or top.
    enum class Push { None, Low, High };

    static DragScaleLayer* create() { return make<DragScaleLayer>(); }

    // Tui pingmu: pushing the screen.
    void tuiPingmu(Push horizontal, Push vertical);
    void stopTuiPingmu();

    // Centres the node, follows it until it rests, and then moves on to `next`.
    void registerCameraTrackingNode(Node* node, bool follow = true, Node* next = nullptr, bool raiseEvent = true);
    void registerCameraTrackingNode2(Node* node, float seconds);
    void cameraTrackingBuilding(Node* node);
    // False when the point lies outside the map's bounds; the layer then stands at the nearest one within.
    bool moveDragScaleLayer(Point point, float seconds);
    // Ends a move that `moveDragScaleLayer` started and that still runs, where the map stands now, so that the finger
    // can take the map; any other move goes on.
    void stopSlide();
    void moveAction(Point point, float seconds);
    void update(float seconds) override;
    void cleanup() override;

    float pushSpeed = 0;
    Push pushX = Push::None;
    Push pushY = Push::None;
    float moveSeconds = 0;  // of the next move; 0 for the usual time
    bool cameraMoving = false;
    bool following = false;
    bool raiseMoveOver = false;
    Weak<Node> trackedNode;
    Weak<Node> nextNode;
    Point lastOffset;

private:
    void tuiPingmuUpdata();
    void actionMoveOver();
    void openCameraUpdta();
    void updataCameraNode();
    void stopFollowing();
    Point offsetCentring(const Node* node, float lift) const;
    void glideTo(Point offset, float seconds);

    bool tracking_ = false;
    bool sliding_ = false;  // a move of moveDragScaleLayer runs
};
