#pragma once

class Buffer;

/// The parsers of the larger messages. Each takes the body after its id.
class SocketSendReturnController {
public:
    static void receivePlayerInfo(Buffer& in);
    static void receiveGetPlayerInfo(Buffer& in);
    static void receiveNewbieGuideStop(Buffer& in);

    static void receiveMapInfo(Buffer& in);
    static void receiveSaveBuilding(Buffer& in);
    static void receiveLandCreateList(Buffer& in);
    static void receiveProduceBuildingCreateList(Buffer& in);
    static void receiveAnimalCreateList(Buffer& in);
    static void receiveFruitTreeList(Buffer& in);
    static void receiveFruitTreeHarvestResult(Buffer& in);
    static void receiveQuickSuccess(Buffer& in);
    static void receiveGetThereSpecialItem(Buffer& in);
    static void receivePlayerRewardBox(Buffer& in);
    static void receiveSaveMineItem(Buffer& in);

    static void receiveSeekHelpResult(Buffer& in);
    static void receiveHalpResult(Buffer& in);

    static void receiveSecretGardenStoreHouseInfo(Buffer& in);
    static void receiveSecretGardenLandInfo(Buffer& in);
    static void receiveSecretGardenCropLand(Buffer& in);
    static void receiveSecretGardenBuilding(Buffer& in);

    // Answers that the game takes note of and no more: what they acknowledge was applied when it was asked for.
    static void receiveBuyMapBuilding(Buffer&) {}
    static void receiveIncreaseBuildingBox(Buffer&) {}
    static void receiveSingleProduceBuildingCreateList(Buffer&) {}
    static void receiveBuyAnimalResult(Buffer&) {}
    static void receiveRemoveObstaclesResult(Buffer&) {}
    static void receiveBuyResoureceLackResult(Buffer&) {}
};
