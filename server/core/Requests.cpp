/*
 * Routes a player's request to the hook that a feature registered for it. Speed-ups and purchases
 * of missing goods have their own argument layouts and push the diamonds after their hook. Other
 * requests are looked up by message id, then by id and kind byte, and what matches nothing is
 * refused.
 */
#include "server/core/Requests.h"

#include <fmt/core.h>

namespace server {
namespace {

// The result tells whether a hook was found, not whether it succeeded: a request that its hook
// refuses still counts as handled.
template <class Hooks, class... Arguments>
bool call(const Hooks& hooks, const typename Hooks::key_type& key, Arguments&... arguments) {
    const auto hook = hooks.find(key);
    if (hook != hooks.end()) hook->second(arguments...);
    return hook != hooks.end();
}

bool speedUp(Context& c, Buffer& in) {
    const int target = in.readInt();
    const int kind = in.readByte();
    if (!call(c.world.registry.speedUps, kind, c, target)) return false;
    // The hook has charged by now, so the reply carries the new balance.
    c.send(MessageId::SpeedUp, target, Byte{kind}, c.farm.money[MoneyType::kDiamonds]);
    c.sendDiamonds();
    return true;
}

bool buyMissingGoods(Context& c, Buffer& in) {
    const int kind = in.readInt();
    const int target = in.readInt();
    const int item = in.readInt();
    if (!call(c.world.registry.shortages, kind, c, target, item)) return false;
    c.sendDiamonds();
    return true;
}

bool route(Context& c, MessageId id, Buffer& in) {
    if (id == MessageId::SpeedUp) return speedUp(c, in);
    if (id == MessageId::BuyMissingGoods) return buyMissingGoods(c, in);
    if (call(c.world.registry.handlers, id, c, in)) return true;
    // The kind byte is read only after the plain lookup has failed, because a plain handler
    // expects the buffer to stand right after the id. An empty buffer has no kind and counts as
    // unhandled.
    return in.bytesAvailable() && call(c.world.registry.kindHandlers, {id, in.readByte()}, c, in);
}

}  // namespace

void handleRequest(Context& c, MessageId id, Buffer& in) {
    if (!route(c, id, in)) c.refuse(fmt::format("nothing handles request {}", static_cast<int>(id)));
}

}  // namespace server
