#pragma once

#include <string>
#include <vector>

namespace assets {

struct Picture {
    std::string name;  // with its extension
    std::string where;
    std::string atlas;  // empty for a loose file
    std::string svg;
    int width = 0;  // 0 for a clip's part, which is as large as its drawing and centred on 0,0
    int height = 0;
    bool alsoLoose = false;
};

struct Placement {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

struct Cell {
    std::string picture;  // empty for a slot
    int slot = 0;
    Placement placement;
    double anchorX = 0.5, anchorY = 0.5;
};

struct Clip {
    std::string name;
    std::string where;
    double width = 0, height = 0;
    int frameRate = 0;
    std::vector<std::vector<Cell>> frames;
};

/// One tone or burst of noise.
struct Note {
    std::string wave;
    double start = 0, seconds = 0, fromHz = 0, toHz = 0, volume = 0, attack = 0, decay = 0;
    double vibratoHz = 0, vibratoDepth = 0, formantHz = 0, sharpness = 0;
};

struct Sound {
    std::string name;
    std::string where;
    double volume = 0, echo = 0, loopSeconds = 0;
    std::vector<Note> notes;
};

struct Font {
    std::string name;
    std::string where;
    std::string pattern;  // as fontconfig names it
};

/// What .art files describe.
struct Content {
    std::vector<std::string> atlases;
    std::vector<Picture> pictures;
    std::vector<Clip> clips;
    std::vector<Sound> sounds;
    std::vector<Font> fonts;
};

}  // namespace assets
