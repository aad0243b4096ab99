#pragma once

#include "Prelude.h"

/// A picture from the web, kept in the writable folder; a waiting text stands in until it is there.
class HttpSprite : public Node {
public:
    static HttpSprite* create() { return make<HttpSprite>(); }
    static HttpSprite* createHttpSprite(const std::string& addressBase, const std::string& fileName);

    bool init();
    void initHttpSprite(const std::string& addressBase, const std::string& fileName);
    Sprite* getLoadHttpImage() const;

private:
    void onHttpRequestCompletedImage(const HttpResponse& response);
    void showPicture();

    std::string fileName_;
};
