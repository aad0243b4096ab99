#pragma once

#include "Prelude.h"

class MovieClip;

// A guest who walks onto the farm, waits near the entrance with a wish, and leaves happy or sad.
class Visitor : public Node {
public:
    // The unique id is the visitor slot, 1 or 2; it is negative for the guide's friend.
    static Visitor* createVisitor(int look, int onlyId) { return make<Visitor>(look, onlyId); }
    bool init(int look, int onlyId);

    int getElementSModelID() const { return look_; }
    int getElementsOnlyID() const { return onlyId_; }
    bool isStanding() const { return standing_; }  // it waits, and can be tapped
    Rect getBuildingRect() const;
    bool detectionTouchElements(const Touch& touch) const;

    void intoMainScene();
    void mainSceneWait();
    void visitorGetNeedItem();
    void giveVisitorItemResult(bool got);
    void outMainScene();

    void useNewbieGuideInitPoint();
    void newbieGuideStopMove() { unscheduleAll(); }
    void openNewbieGuideFriendType() { guideFriend_ = true; }

    bool waitForCamera = false;  // the next walk-in starts when the camera has arrived

private:
    enum class Pose { Walking = 2, Waiting = 3, Reacting = 4 };

    static Point waitRandomMovePoint();
    bool setClip(Pose pose, int variant);
    void changeMoiveCilpFlash(Pose pose, int playCode, float delay);
    void walkIn();
    void visiMoveToMainSceneOver();
    void visiMoveToOutMainSceneOver();
    void restartWait();
    void updataTime();
    void visitorBubble();
    void hideBubble();
    void stroll();
    void clipOver();

    int look_ = 0;
    int onlyId_ = 0;
    MovieClip* clip_ = nullptr;
    Sprite* bubble_ = nullptr;
    Sprite* wantedIcon_ = nullptr;
    Sprite* marker_ = nullptr;  // hidden; its position is the visitor's offset within the waiting area
    Point startPoint_;
    Point waitingPoint_;
    float walkSeconds_ = 0;
    int waited_ = 0;
    int waitTarget_ = 0;
    bool standing_ = false;
    bool strolling_ = false;
    bool happy_ = true;
    bool guideFriend_ = false;
};
