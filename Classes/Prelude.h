#pragma once

// The engine's names, as all game code uses them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace act = engine::act;
namespace anchor = engine::anchor;
namespace audio = engine::audio;
namespace colors = engine::colors;
namespace files = engine::files;
namespace http = engine::http;
namespace utf8 = engine::utf8;

using engine::Action;
using engine::Align;
using engine::Application;
using engine::Blend;
using engine::ClipNode;
using engine::Color;
using engine::ColorLayer;
using engine::construct;
using engine::ControlButton;
using engine::customEvents;
using engine::director;
using engine::EditBox;
using engine::EditBoxDelegate;
using engine::Event;
using engine::EventCallback;
using engine::EventData;
using engine::format;
using engine::hasPicture;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Label;
using engine::Layer;
using engine::ListenerId;
using engine::logLine;
using engine::make;
using engine::NineSlice;
using engine::Node;
using engine::notifications;
using engine::nowMs;
using engine::nowSeconds;
using engine::Object;
using engine::Owner;
using engine::picture;
using engine::Point;
using engine::ProgressTimer;
using engine::randomInt;
using engine::randomUnit;
using engine::Rect;
using engine::Ref;
using engine::reportMissing;
using engine::Scene;
using engine::ScrollView;
using engine::ScrollViewDelegate;
using engine::settings;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::spriteFrames;
using engine::TableCell;
using engine::TableDataSource;
using engine::TableDelegate;
using engine::TableView;
using engine::Texture;
using engine::textures;
using engine::Touch;
using engine::TouchListener;
using engine::VerticalAlign;
using engine::visibleSize;
using engine::Weak;
