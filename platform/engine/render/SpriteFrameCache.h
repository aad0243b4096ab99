#pragma once

#include "engine/render/Texture.h"

namespace engine {

class SpriteFrameCache {
public:
    /// Adds the frames of a .plist and loads its texture. A file that was added before is not read again.
    bool addFile(std::string_view plist);
    void removeFile(std::string_view plist);
    void add(SpriteFrame frame);
    void remove(std::string_view name);
    void clear();

    /// Null when no atlas has it. Copy the frame to keep it.
    const SpriteFrame* find(std::string_view name) const;

private:
    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::map<std::string, std::vector<std::string>, std::less<>> namesByFile_;
};

SpriteFrameCache& spriteFrames();

/// Whether there is a frame or a file of this name. Reports nothing.
bool hasPicture(std::string_view name);
/// The frame of this name, else the file. With neither it is reported as missing, and the frame is empty.
SpriteFrame picture(std::string_view name);

}  // namespace engine
