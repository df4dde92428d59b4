#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/handles.h"

namespace sdl {

/// Textures by key, within a bound: those that went unused longest make room.
class TextureCache {
 public:
  struct Entry {
    Texture texture;  ///< None when there is nothing to draw.
    SDL_Rect area{};  ///< Its size, and where it lies from the point it is drawn at.
    bool opaque = false;
    std::uint64_t last_used = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  const Entry* find(const std::string& key);
  const Entry& store(const std::string& key, Surface pixels, SDL_Point corner = {});

  std::size_t bytes() const { return bytes_; }
  /// How many it has made.
  std::uint64_t made() const { return made_; }
  /// The frame being drawn, as `trim` counts them.
  std::uint64_t frame() const { return frame_; }
  /// Ends a frame. What was drawn from frame `since` on stays, whatever the bound.
  void trim(std::size_t most_bytes, std::uint64_t since);
  void clear();

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
};

}  // namespace sdl
