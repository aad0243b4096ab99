#pragma once

#include "engine/core/Owner.h"
#include "java/Java.h"

namespace server {
class LocalServer;
}

namespace desktop {

/// Does for the game what its Java activity would. Every answer comes in a later frame.
class Activity : public engine::Owner {
public:
    /// Without a local server, payments fail.
    Activity(std::string account, server::LocalServer* localServer);
    ~Activity() override;

private:
    void offer(std::string_view name, std::string_view signature, std::function<void(const java::Arguments&)> method);
    void pay(const java::Arguments& arguments);

    std::string account_;
    server::LocalServer* localServer_;
    std::vector<std::pair<std::string_view, std::string_view>> offered_;
};

}  // namespace desktop
