#pragma once

#include "map/objects/BuildingBase.h"

// An ornament: a picture, a looping clip, a piece that joins its neighbours, or a toy for the brand figure.
class Decoration : public BuildingBase {
public:
    // The row's "isEffect".
    static constexpr int kLooping = 1;
    static constexpr int kConnecting = 2;
    static constexpr int kToy = 4;
    // What `getMoveClipStatFrame` answers for a toy.
    static constexpr int kAtRest = 1;
    static constexpr int kPlayedWith = 2;

    // The toy on this cell, or null.
    static Decoration* toyAt(GridCell cell);

    // After it was bought or put into storage.
    void decirationSaveCallBack();
    void playDemocrationAction(int kind);
    void stopDemocrationAction();
    int getMoveClipStatFrame() const { return clip_ ? clipState_ : 0; }

    void setBuildingRCPoint(int row, int column) override;
    void recoveryBuildingPoint() override;
    BuildingInteractData openDrag() override;
    bool closeDrag() override;
    void rotataion() override;

protected:
    void initSkin() override;

private:
    bool connects() const { return clip_ && effectKind_ == kConnecting; }
    bool joins(GridCell cell, const Decoration* moving) const;
    void detectionUpdataSpecialState(const Decoration* moving);
    void detectionUpperBuilding(GridCell cell, const Decoration* moving);
    void refreshJoints(const Decoration* moving);

    MovieClip* clip_ = nullptr;
    int effectKind_ = 0;
    int clipState_ = kAtRest;
    GridCell lastCell_{-99, -99};
};
