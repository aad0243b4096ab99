#pragma once

// The moments at which local device notifications would be planned and withdrawn. The game shows none.
class NotificationManager {
public:
    static NotificationManager* getInstance() {
        static NotificationManager instance;
        return &instance;
    }
    void removeNotification() {}
    void autoAddAllGameNotification() {}
};
