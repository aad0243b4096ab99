#pragma once

#include "component/Panel.h"
#include "trade/storage/StorageRules.h"

// Says that a store is full and offers its upgrade.
class ContainerOverflow : public Panel {
public:
    // The kind is one of StoreKind.
    static ContainerOverflow* createContainerOverflow(int kind);
    void initContainerOverflow(int kind);
    void viewUpLevelHandler();

private:
    int kind_ = 0;
};
