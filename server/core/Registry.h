#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "net/BufferIO.h"
#include "server/core/Payment.h"
#include "server/core/Web.h"

namespace server {

class Context;
class World;
struct Farm;

/// What the features hang on the server. Hooks run in the order in which they were added.
struct Registry {
    using Handler = std::function<void(Context&, Buffer&)>;
    using Hook = std::function<void(Context&)>;

    /// A request of a player who is logged in; the buffer stands after the id.
    void on(MessageId id, Handler handler) { handlers[id] = std::move(handler); }
    /// One kind of a request that starts with a kind byte (7002, 7004, 7005); the buffer stands after that byte.
    void onKind(MessageId id, int kind, Handler handler) { kindHandlers[{id, kind}] = std::move(handler); }
    /// One kind of speed-up (7000). The hook charges; the diamonds are pushed after it.
    void onSpeedUp(int kind, std::function<void(Context&, int target)> hook) { speedUps[kind] = std::move(hook); }
    /// One kind of missing-goods purchase (8888). The hook charges and acts; the diamonds are pushed after it.
    void onShortage(int kind, std::function<void(Context&, int target, int item)> hook) {
        shortages[kind] = std::move(hook);
    }

    /// A farm was just made, with its level, map and stock; `farm.origin` tells its kind. Neighbours come first.
    void onSeed(Hook hook) { seeds.push_back(std::move(hook)); }
    /// A farm is being shown, the own one at login included: push its part after the map.
    void onEnterFarm(std::function<void(Context&, Farm& shown)> hook) { farmPushes.push_back(std::move(hook)); }
    /// Once a login, after the own farm's pushes.
    void onLogin(Hook hook) { loginPushes.push_back(std::move(hook)); }
    /// Every second for each player who is online, and once before a login's pushes, when nothing is sent.
    void onTick(Hook hook) { ticks.push_back(std::move(hook)); }
    void onLevelUp(Hook hook) { levelUps.push_back(std::move(hook)); }
    /// Hears every `Context::achieve`.
    void onAchieve(std::function<void(Context&, int achievement, int amount)> hook) {
        achievements.push_back(std::move(hook));
    }
    /// The diamonds are pushed after it.
    void onPayment(std::function<void(Context&, const Payment&)> hook) { payments.push_back(std::move(hook)); }
    /// A web page, by its exact path.
    void onWeb(const std::string& path, std::function<WebReply(World&, const Query&)> page) {
        pages[path] = std::move(page);
    }

    std::map<MessageId, Handler> handlers;
    std::map<std::pair<MessageId, int>, Handler> kindHandlers;
    std::map<int, std::function<void(Context&, int)>> speedUps;
    std::map<int, std::function<void(Context&, int, int)>> shortages;
    std::vector<Hook> seeds, loginPushes, ticks, levelUps;
    std::vector<std::function<void(Context&, Farm&)>> farmPushes;
    std::vector<std::function<void(Context&, int, int)>> achievements;
    std::vector<std::function<void(Context&, const Payment&)>> payments;
    std::map<std::string, std::function<WebReply(World&, const Query&)>> pages;
};

/// Every feature of features/Features.inc.
Registry allFeatures();

}  // namespace server
