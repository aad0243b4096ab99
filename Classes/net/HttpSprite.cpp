/*
 * Shows a waiting text, then swaps it for a picture taken from the writable folder, from a
 * download or from the fallback image. A file already in the folder spares the request; a
 * downloaded body is saved first and then loaded back by the same path as a stored one.
 */
#include "net/HttpSprite.h"

#include "component/CommonTools.h"
#include "net/HttpConfig.h"

namespace {

constexpr float kWaitingTextSize = 30;
constexpr Color kWaitingTextColor{170, 170, 170};
constexpr char kNoPicture[] = "1036.png";
constexpr char kPictureRequest[] = "GET test1";

// The name comes from the server and must not lead out of the writable folder.
bool isPlainName(std::string_view name) {
    // The explicit length 3 keeps the zero character in the set; without it the view would end
    // after the backslash.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.front() != '.' && name.find_first_of(kForbidden) == std::string_view::npos;
}

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

HttpSprite* HttpSprite::createHttpSprite(const std::string& addressBase, const std::string& fileName) {
    HttpSprite* sprite = create();
    sprite->initHttpSprite(addressBase, fileName);
    return sprite;
}

bool HttpSprite::init() {
    addChild(CommonTools::addLabel3(CommonTools::getText("loadinghttpimage"), kWaitingTextSize, kTextFont,
                                    kWaitingTextColor));
    return true;
}

void HttpSprite::initHttpSprite(const std::string& addressBase, const std::string& fileName) {
    logLine("url:%s", addressBase);
    // fileName_ stays empty for a refused name such as "../a.png", which makes getLoadHttpImage
    // fall through to kNoPicture.
    if (!isPlainName(fileName)) return showPicture();
    fileName_ = fileName;
    if (files::exists(files::writablePath(fileName_)) || !isWebAddress(addressBase)) return showPicture();
    logLine("Start Request Http!");
    http::get(*this, {addressBase + fileName_},
              [this](const HttpResponse& response) { onHttpRequestCompletedImage(response); });
}

Sprite* HttpSprite::getLoadHttpImage() const {
    // The writable folder comes first, so a downloaded picture wins over one found under the bare
    // name.
    for (const std::string& path : {files::writablePath(fileName_), fileName_}) {
        if (!fileName_.empty() && textures().load(path)) return Sprite::create(path);
    }
    return Sprite::create(kNoPicture);
}

void HttpSprite::onHttpRequestCompletedImage(const HttpResponse& response) {
    if (!checkHttpResponse(response, kPictureRequest)) return;
    const auto& decoder = engine::device().pictures;
    // Only a body that decodes is saved. A stored file stops later requests for that name, so a
    // bad one would block the picture from being fetched again.
    if (decoder && decoder->decode(response.body)) {
        logLine("log0:%s", files::writablePath());
        logLine("log1:%s", files::writablePath(fileName_));
        logLine("save :%d", files::write(files::writablePath(fileName_), response.body));
    }
    showPicture();
}

void HttpSprite::showPicture() {
    removeAllChildren();
    addChild(getLoadHttpImage());
}
