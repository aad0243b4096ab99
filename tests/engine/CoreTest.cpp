/*
 * Exercises the engine's core: how long nodes and owners live, what a frame runs first, event
 * dispatch, formatting, UTF-8 decoding and stored settings. Tests that need a running scene use
 * the StageTest fixture under two alias names and move time on with frames or seconds; the others
 * build their own bus or store. Many callbacks write into a local string or counter, which then
 * shows who ran and in what order.
 */
#include <filesystem>

#include "StageTest.h"

namespace {

using Lifetimes = StageTest;
using Timers = StageTest;

TEST_F(Lifetimes, ARemovedNodeLivesToTheEndOfTheFrameUnlessItIsHeld) {
    const Weak<Node> dropped = scene->add(Node::create());
    const Weak<Node> child = dropped->add(Node::create());
    Ref<Node> held = scene->add(Node::create());
    const Weak<Node> watched = held.get();
    scene->removeAllChildren();
    // Both are out of the scene by now but still alive, the child through its removed parent,
    // until the frame ends.
    EXPECT_TRUE(dropped && child);
    frames(1);
    EXPECT_FALSE(dropped || child);
    EXPECT_TRUE(watched);
    held.reset();
    frames(1);
    EXPECT_FALSE(watched);
}

TEST_F(Lifetimes, TimersListenersAndAnswersEndWithTheirOwner) {
    int calls = 0;
    {
        Owner owner;
        owner.after(0, [&] { ++calls; });
        owner.listen("ping", [&] { ++calls; });
        http::get(owner, {"http://localhost/"}, [&](const HttpResponse&) { ++calls; });
        engine::addTouchListener(owner, -1)->began = [&](const Touch&) { return ++calls; };
    }
    customEvents().dispatch("ping");
    tap({1, 1});
    frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Timers, ActionsComeFirstThenUpdatesByPriorityThenTimers) {
    std::string order;
    struct Updater : Owner {
        std::function<void()> callback;
        void update(float) override { callback(); }
    } late, early;
    late.callback = [&] { order += 'l'; };
    early.callback = [&] { order += 'e'; };
    late.after(0, [&] { order += 't'; });
    late.scheduleUpdate(10);
    early.scheduleUpdate(-1);
    scene->runAction(act::call([&] { order += 'a'; }));
    frames(1);
    // The timer was set before either update was scheduled, so the order follows the kind of work
    // and then the priority, -1 before 10, not the order of registration.
    EXPECT_EQ(order, "aelt");
}

TEST_F(Timers, ThreeRepeatsAreFourCallsAndATimerMayReplaceItself) {
    Owner owner;
    int repeated = 0;
    int replaced = 0;
    owner.schedule(
        "repeat", 0.5f, [&] { ++repeated; }, 3);
    // The repeating timer sets a one-shot under its own name while it runs. That takes its place,
    // fires a second later and leaves the name free.
    owner.schedule("self", 1, [&] { owner.scheduleOnce("self", 1, [&] { ++replaced; }); });
    seconds(5);
    EXPECT_EQ(repeated, 4);
    EXPECT_EQ(replaced, 1);
    EXPECT_FALSE(owner.isScheduled("self"));
}

TEST_F(Timers, ThoseOfANodeWaitUntilItIsInTheScene) {
    const Ref<Node> node = Node::create();
    bool called = false;
    node->after(0, [&] { called = true; });
    frames(3);
    EXPECT_FALSE(called);
    scene->addChild(node);
    frames(1);
    EXPECT_TRUE(called);
}

TEST(Events, ListenersMayRaiseAddAndRemoveInMidDispatch) {
    engine::EventBus bus;
    std::string heard;
    bus.listen("inner", nullptr, [&](const Event& event) { heard += event.text(); });
    bus.listen("outer", nullptr, [&] {
        bus.dispatch("inner", "a");
        // This also drops the 'b' listener, which the running dispatch has not reached yet. The
        // 'c' listener added next waits for the following dispatch.
        bus.removeAll("outer");
        bus.listen("outer", nullptr, [&] { heard += 'c'; });
    });
    bus.listen("outer", nullptr, [&] { heard += 'b'; });
    bus.dispatch("outer");
    EXPECT_EQ(heard, "a");
    bus.dispatch("outer");
    EXPECT_EQ(heard, "ac");
}

TEST(Events, OneListenerOrItsOwnerMayEndAndTheSameNameBeRaisedInMidDispatch) {
    engine::EventBus bus;
    std::string heard;
    ListenerId removed = 0;
    auto owner = std::make_unique<Owner>();
    bus.listen("tick", nullptr, [&] {
        heard += 'a';
        // Only the first call nests. The inner dispatch adds "ad", having removed b and ended c's
        // owner on its way, and the outer one then goes straight on to d: "a", "ad", "d".
        if (heard.size() == 1) bus.dispatch("tick");
        bus.remove(removed);
        owner.reset();
    });
    removed = bus.listen("tick", nullptr, [&] { heard += 'b'; });
    bus.listen("tick", owner.get(), [&] { heard += 'c'; });
    bus.listen("tick", nullptr, [&] { heard += 'd'; });
    bus.dispatch("tick");
    EXPECT_EQ(heard, "aadd");
    EXPECT_EQ(bus.listenerCount("tick"), 2u);
}

TEST(Format, APatternThatDoesNotFitIsShownAsItIs) {
    EXPECT_EQ(format("%s %02d %0d %lu %.3fg 5%%", std::string("a"), 7, -3, size_t{9}, 1.5), "a 07 -3 9 1.500g 5%");
    for (const char* pattern : {"%s", "%d %d", "%n", "100%", "%999999999d", "%*d", "%1.2.3d"}) {
        EXPECT_EQ(format(pattern, 1), pattern);
    }
    EXPECT_EQ(format("%d", "text"), "%d");
}

TEST(Utf8, BrokenBytesBecomeReplacements) {
    EXPECT_EQ(utf8::encode(utf8::decode("a农é🌾")), "a农é🌾");
    // E5 86 starts a three-byte letter that x cuts short: the two bytes together give one
    // replacement, x survives, and FF gives another.
    EXPECT_EQ(utf8::decode("\xE5\x86x\xFF"), U"\uFFFDx\uFFFD");
}

TEST(Settings, KeepAnyKeyAndSetADamagedFileAside) {
    const std::string path = testing::TempDir() + "settings-" + std::to_string(getpid());
    engine::Settings store;
    store.open(path);
    store.setInt("7_<农>\n\"", -4);
    store.flush();
    store.open(path);
    EXPECT_EQ(store.getInt("7_<农>\n\""), -4);

    files::write(path, "{\"half");
    store.open(path);
    EXPECT_EQ(store.getInt("half", 9), 9);
    // remove returns true only if the file existed, so this both proves it was set aside and
    // clears it away.
    EXPECT_TRUE(std::filesystem::remove(path + ".damaged"));
}

}  // namespace
