#pragma once

#include "StageTest.h"
#include "desktop/device/Window.h"

/// A stage that is drawn through real GL, without a display.
class PixelTest : public StageTest {
protected:
    void SetUp() override {
        std::string error;
        window_ = desktop::Window::open(960, 640, true, error);
        ASSERT_TRUE(window_) << error;
        files::setFolders(GLENFOLD_CONTENT_DIR, testing::TempDir());
        StageTest::SetUp();
    }

    /// Registers a picture of opaque colours, row by row from the top, drawn without smoothing.
    static void addPicture(const std::string& name, int width, const std::vector<Color>& texels) {
        engine::Image image{width, static_cast<int>(texels.size()) / width};
        for (const Color c : texels) image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
        Texture* texture = Texture::create(image);
        texture->setSmooth(false);
        spriteFrames().add(SpriteFrame::whole(texture, name));
    }

    void draw() { screen_ = window_->screenshot(); }
    /// Of the last `draw`, from the bottom left.
    Color at(int x, int y) const {
        const uint8_t* pixel = &screen_.pixels[4 * ((screen_.height - 1 - y) * screen_.width + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }

private:
    std::unique_ptr<desktop::Window> window_;
    engine::Image screen_;
};
