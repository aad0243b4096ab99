// The notice pictures, served from the content folder.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "server/core/Context.h"

namespace server {
namespace {

// Each name is both the file in the content folder and the end of its web address.
const std::string kPictures[] = {"notice_feast.png", "notice_friends.png"};
const std::string kWebFolder = "/notices/";

void sendAddresses(Context& c, Buffer&) {
    Message message(MessageId::NoticePictures, static_cast<int>(std::size(kPictures)));
    for (const std::string& name : kPictures) message.add(c.world.webAddress(kWebFolder + name));
    c.send(message);
}

// The file is read on each request, so a replaced picture shows without a restart. Binary mode
// keeps the bytes free of newline conversion.
WebReply picture(const World& world, const std::string& name) {
    std::ifstream file(world.tables.folder / name, std::ios::binary);
    if (!file) return {.status = 404};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {bytes.str(), "image/png"};
}

}  // namespace

void addNotices(Registry& registry) {
    registry.on(MessageId::NoticePictures, sendAddresses);
    for (const std::string& name : kPictures) {
        // One route for each picture, with its name copied into the handler, so the request has no
        // part in choosing the file.
        registry.onWeb(kWebFolder + name, [name](World& world, const Query&) { return picture(world, name); });
    }
}

}  // namespace server
