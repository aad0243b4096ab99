#pragma once

class OperationValidate {
public:
    static OperationValidate* getInstance();
    // Whether the farm on screen is the player's own.
    static bool validataNowSceneMe();
};
