/*
 * Declares the figure's actions and the node that plays them. Outside code drives it through
 * actions, placing, dragging and guide calls, while the private methods keep up its idling and
 * walking.
 */
#pragma once

#include "Prelude.h"
#include "data/Tools.h"
#include "map/paths/AstartMap.h"

class BuildingBase;
class MovieClip;

// What the brand figure can do; 5 to 9 clear the kinds of obstacle.
namespace MascotAction {
// 0, 1 and the numbers from 3 to 17 match clip kinds directly; those from 130 up are mapped to a
// kind and variant by setMascotModeAction.
inline constexpr int kWalk = 0;
inline constexpr int kExpression = 1;
inline constexpr int kSow = 3;
inline constexpr int kPlantTree = 4;
inline constexpr int kFeed = 10;
inline constexpr int kOpenRewardBox = 17;
inline constexpr int kDoze = 130;
inline constexpr int kWake = 131;
inline constexpr int kPickedUp = 200;
inline constexpr int kDropped = 201;
}  // namespace MascotAction

// The brand figure: idles and roams on the player's own farm, joins in the work, and speaks for the guide.
class MascotModel : public Node {
public:
    // Only Taken and Water send the figure back to where it was lifted.
    enum class DropState { Free = 0, Taken = 1, Water = 2, SpecialDecoration = 10 };

    static MascotModel* create() { return make<MascotModel>(); }
    bool init();

    void setMascotModeAction(int action, bool mirror = false);
    int getMascotCurrentStateAction() const { return action_; }
    void mascotExectionState(int action, Point at);
    void setMascotModelPoint(int row, int column);
    // Changes the cell alone; position and depth stay, unlike setMascotModelPoint.
    void setMascotModelRowCoumn(int row, int column) { cell_ = {row, column}; }
    GridCell getCell() const { return cell_; }
    void recordPoint() { recorded_ = cell_; }
    void useRecordPoint() { setMascotModelPoint(recorded_.row, recorded_.column); }
    void stopMove();

    bool detectionTouchElements(const Touch& touch) const;
    void touchMascot();
    void setDragAndDrogState(bool on);
    bool isDragMode() const { return dragMode_; }
    MovieClip* getClip() const { return clip_; }

    void newbieGuideMascotFlip(bool mirrored);
    void newbieGuidePromptContent(const std::string& text);
    void newbieGuidePromptNoView();
    void newbieGuideSetMascotModelPoint(const BuildingBase* building);

    // Read when a new move is chosen, so switching it off does not stop a walk in progress.
    bool roaming = true;
    // Must be set by the dragging code before setDragAndDrogState(false), which acts on it.
    DropState dropState = DropState::Free;
    Point dragOffset;

private:
    void playClip(int kind, int variant, int playCode);
    void playExpression();
    void clipEnded();
    void takeCellUnderFeet();
    void randomTime();
    void randomMoveTime();
    void randomFindPath();
    void mascotModelWalk();
    void singleStepMoveOver();
    void drop();

    MovieClip* clip_ = nullptr;
    int action_ = MascotAction::kExpression;
    GridCell cell_;
    GridCell recorded_;
    AstartMap finder_;
    // Goal first, next cell last.
    std::vector<AstartPath> path_;
    Tools::PathSmoothing smoothing_;
    bool dragMode_ = false;
    Weak<Node> bubble_;
    Weak<Label> speech_;
};
