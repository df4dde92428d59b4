/*
 * Keeps textures by key and counts their bytes, so that a picture already made is found again.
 * Finding and storing both stamp an entry with the current frame. Trimming drops entries by these
 * stamps, oldest first, and then moves on to the next frame.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <span>
#include <vector>

namespace sdl {
namespace {

std::size_t bytes_of(const TextureCache::Entry& entry) {
  constexpr std::size_t kBookkeeping = 512;
  // An entry without a picture still costs 512, so that empty ones count towards the bound too;
  // 100 × 50 pixels cost 512 + 20000 = 20512.
  return kBookkeeping + 4 * static_cast<std::size_t>(entry.area.w) * static_cast<std::size_t>(entry.area.h);
}

bool is_opaque(const SDL_Surface& surface) {
  const std::span pixels(static_cast<const Uint32*>(surface.pixels),
                         static_cast<std::size_t>(surface.h * surface.pitch / 4));
  return std::ranges::all_of(pixels, [](Uint32 pixel) { return pixel >> 24U == 0xFF; });
}

}  // namespace

const TextureCache::Entry* TextureCache::find(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.last_used = frame_;
  return &found->second;
}

const TextureCache::Entry& TextureCache::store(const std::string& key, Surface pixels, SDL_Point corner) {
  Entry& entry = entries_[key];
  ++made_;
  // Without pixels the entry stays, with no texture, so that a known empty picture differs from an
  // unknown key.
  if (pixels) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    entry.area = {corner.x, corner.y, pixels->w, pixels->h};
    entry.opaque = is_opaque(*pixels);
  }
  entry.last_used = frame_;
  bytes_ += bytes_of(entry);
  return entry;
}

void TextureCache::trim(std::size_t most_bytes, std::uint64_t since) {
  if (bytes_ > most_bytes) {
    std::vector<decltype(entries_)::iterator> idle;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
      if (entry->second.last_used < since) idle.push_back(entry);
    std::ranges::sort(idle, {}, [](auto entry) { return entry->second.last_used; });
    for (const auto entry : idle) {
      // Stopping at three quarters leaves room for new textures before the next sorting: a bound
      // of 400 is trimmed to 300 or less, unless the idle entries run out first.
      if (bytes_ <= most_bytes / 4 * 3) break;
      bytes_ -= bytes_of(entry->second);
      entries_.erase(entry);
    }
  }
  ++frame_;
}

void TextureCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace sdl
