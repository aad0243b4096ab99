/*
 * Stands in for the static methods of a Java class: each is registered by name and signature, and
 * its work is put off with after(0) rather than done inside the game's call. Results go back to
 * the game through PublisherSDKJni.
 */
#include "desktop/Activity.h"

#include <SDL.h>

#include "app/PublisherSDKJni.h"
#include "engine/core/Log.h"
#include "server/LocalServer.h"

namespace desktop {
namespace {

constexpr std::string_view kClass = "org/stagefx/cpp/GameActivity";
constexpr char kPackageVersion[] = "1.0";
constexpr int kPaid = 0;
constexpr int kNotPaid = 2;

PublisherSDKJni& game() { return *PublisherSDKJni::getPublisherSDKJniClass(); }

void openLink(const java::Arguments& arguments) {
    const auto& link = std::get<std::string>(arguments.at(0));
    const bool isWeb = link.starts_with("http://") || link.starts_with("https://");
    // Only web links reach the system's opener; a link of another scheme, such as file:, is just
    // logged.
    if (!isWeb || SDL_OpenURL(link.c_str()) != 0) engine::logLine("cannot open %s", link);
}

}  // namespace

Activity::Activity(std::string account, server::LocalServer* localServer)
    : account_(std::move(account)), localServer_(localServer) {
    offer("gameChannelLogo", "()V", [](const java::Arguments&) {
        game().gameStartPlayLogo();
        game().gameLogoViewOver();
    });
    offer("gameFirstLanding", "(I)V",
          [this](const java::Arguments&) { game().loginGame(account_, account_, kPackageVersion); });
    offer("signOutGame", "()V", [](const java::Arguments&) { game().gameSionOut(); });
    offer("gameRecharge", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          [this](const java::Arguments& arguments) { pay(arguments); });
    offer("openURL", "(Ljava/lang/String;)V", openLink);
}

Activity::~Activity() {
    // The handlers capture this object, so each is replaced by an empty function before it goes.
    for (const auto& [name, signature] : offered_) java::setHostMethod(kClass, name, signature, {});
}

void Activity::offer(std::string_view name, std::string_view signature,
                     std::function<void(const java::Arguments&)> method) {
    // Views are stored, not strings, so callers must pass text that outlives this object, such as
    // literals.
    offered_.emplace_back(name, signature);
    java::setHostMethod(kClass, name, signature, [this, method](const java::Arguments& arguments) {
        // The arguments are captured by value, since the reference need not last until the
        // deferred call.
        after(0, [method, arguments] { method(arguments); });
    });
}

void Activity::pay(const java::Arguments& arguments) {
    if (localServer_) {
        // The credit is made before the game hears of the payment. The string at index 2 isn't
        // used.
        localServer_->creditPayment({account_, std::get<int32_t>(arguments.at(0)),
                                     std::get<std::string>(arguments.at(1)), std::get<std::string>(arguments.at(3))});
    }
    game().rechargeNotifier(localServer_ ? kPaid : kNotPaid);
}

}  // namespace desktop
