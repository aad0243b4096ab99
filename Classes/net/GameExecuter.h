#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "Prelude.h"
#include "net/Buffer.h"

struct ActivityData;

/// The main thread's side of the link: runs the received messages each frame, keeps the heart beat, and logs in
/// again after a lost link.
class GameExecuter : public Owner {
public:
    static GameExecuter* getInstance();

    void update(float seconds) override;
    /// Queues a received body; any thread may call it.
    void receive(std::unique_ptr<Buffer> body);
    void receive(const Buffer& body) { receive(std::make_unique<Buffer>(body)); }
    /// Applies one message.
    void execute(Buffer& body);

    /// Sends a beat now and starts the heart beat.
    void addSchedule();
    void removeSchedule();
    void heart();
    /// The game goes to the background.
    void heartRightNow();
    /// The game returns to the foreground.
    void checkHeart();

    /// Forgets what the connection that was just replaced has left behind.
    void forgetConnection();
    void gameReLogin();
    /// Drops everything that belongs to one login.
    void cleraPlayerData();
    /// Marks the friends whose ids are in the comma-separated list as needing help.
    void initNeedHelp(std::string_view ids);
    /// Reads one event record of message 300000; `full` reads its tail (claimed stages and the two counts) too.
    static void getActivityData(Buffer& in, ActivityData& record, bool full);

    std::atomic<bool> isError = false;  // the link is lost
    bool isHeratBack = true;            // the last beat was answered
    bool isAccepted = false;            // the initial data has arrived
    int backgroundTime = 0;

private:
    GameExecuter();
    void startCheckEf();
    void refreshFarm();
    void handleLostLink();
    void sendBeat();
    std::unique_ptr<Buffer> takeReceived();

    std::deque<std::unique_ptr<Buffer>> receiveQueue;
    std::mutex queueMutex;
    Weak<Node> errorPanel_;
};
