#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DrawList;

/// RGBA bytes with premultiplied alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

using TextureId = uint32_t;
/// A fragment program; 0 is the standard one.
using ProgramId = uint32_t;

class Graphics {
public:
    virtual ~Graphics() = default;
    virtual TextureId createTexture(const Image& image) = 0;
    virtual void updateTexture(TextureId texture, int x, int y, const Image& patch) = 0;
    virtual void setSmooth(TextureId texture, bool smooth) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    /// Answers 0 when the source does not compile.
    virtual ProgramId createProgram(std::string_view fragmentSource) = 0;
    virtual void draw(const DrawList& list) = 0;
};

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    /// PNG or JPEG. Called from the loading thread too.
    virtual std::optional<Image> decode(std::string_view bytes) = 0;
};

/// One letter in white, in pixels.
struct Glyph {
    Image image;
    int left = 0;  // from the pen to the image's left edge
    int top = 0;   // from the base line up to the image's top edge
    float advance = 0;
};

struct FontMetrics {
    float ascent = 0;
    float lineHeight = 0;
};

class FontRasteriser {
public:
    virtual ~FontRasteriser() = default;
    virtual std::optional<FontMetrics> metrics(const std::string& fontPath, int pixels) = 0;
    /// The letter grown by `outline` pixels all round; nothing when the font lacks it.
    virtual std::optional<Glyph> glyph(const std::string& fontPath, int pixels, int outline, char32_t letter) = 0;
};

class Speaker {
public:
    virtual ~Speaker() = default;
    /// Answers a number above 0 for `stopEffect`.
    virtual int playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(int effect) = 0;
    virtual void stopAllEffects() = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
};

struct HttpRequest {
    std::string url;
    int connectSeconds = 10;
    int totalSeconds = 30;
    size_t maxBytes = 8 << 20;
};

struct HttpResponse {
    bool succeeded = false;  // a whole answer with a 2xx status
    int status = 0;
    std::string body;
    std::string error;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) = 0;
    /// Called every frame; the answers are delivered from within it.
    virtual void poll() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since 1970.
    virtual int64_t nowMs() = 0;
};

/// All that the engine knows of the machine. The host fills it before launch, and tests put in their own parts.
/// A part that is null is absent: no drawing, no sound, failed requests, the system's clock.
struct Device {
    std::shared_ptr<Graphics> graphics;
    std::shared_ptr<PictureDecoder> pictures;
    std::shared_ptr<FontRasteriser> fonts;
    std::shared_ptr<Speaker> speaker;
    std::shared_ptr<HttpTransport> http;
    std::shared_ptr<Clock> clock;
};

Device& device();

/// The wall clock: the only time that game code may read.
int64_t nowMs();
inline int64_t nowSeconds() { return nowMs() / 1000; }

}  // namespace engine
