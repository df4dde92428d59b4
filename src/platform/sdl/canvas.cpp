/*
 * Draws a stage with an SDL renderer, scaled to the window. Calls to clip, shape, text and picture
 * are recorded until the stage calls layer(), which puts all that came before into one texture and
 * reuses it while the recorded calls stay equal; what follows is drawn straight on top. Where a
 * call goes depends on recording_: into calls_, into readying_ during a rehearsal, or to the
 * screen when it is null. Discs, glyphs and pictures come from a texture cache, which get_ready()
 * fills ahead of time for dialogs not yet open.
 */
#include "platform/sdl/canvas.h"

#include <chrono>
#include <cmath>
#include <ranges>
#include <utility>

#include "platform/sdl/fonts.h"

namespace sdl {
namespace {

constexpr ui::Color kSurround = ui::Color::hex(0x2A1D17);
constexpr std::size_t kCachedScreenfuls = 6;
/// Getting dialogs ready stops when the cache holds this much, to leave room for what is drawn.
constexpr std::size_t kReadyScreenfuls = 5;
/// At most, before the next frame is due; one picture may take longer.
constexpr auto kReadyingTime = std::chrono::milliseconds(4);

int nearest(float value) { return static_cast<int>(std::lround(value)); }

/// Makes `key` the bytes of these values.
template <class... Values>
void set_key(std::string& key, const Values&... values) {
  // The key is the raw memory of the values, so their types must have no padding, whose bytes
  // could differ between equal values. Each kind of entry starts with a letter of its own, which
  // keeps a disc's key from matching a glyph's.
  key.clear();
  (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// An outlined disc with smooth edges, whose quarters are the corners of a shape.
Surface disc(int radius, int border, ui::Color fill, ui::Color outline) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 2 * radius, 2 * radius, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return surface;
  // Rows of 32-bit pixels need no padding, so one pointer can run on from row to row.
  auto* pixel = static_cast<Uint32*>(surface->pixels);
  for (int y = -radius; y < radius; ++y) {
    for (int x = -radius; x < radius; ++x) {
      const float distance = std::hypot(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
      const auto within = [&](int reach) {
        // The share of a pixel that lies within the reach, judged by its centre: for a reach of 10
        // it is 1 at distance 9.5, 0.5 at 10 and 0 at 10.5.
        return std::clamp(static_cast<float>(reach) - distance + 0.5F, 0.F, 1.F);
      };
      const float inner = within(radius - border) * fill.a;
      const float ring = (within(radius) - within(radius - border)) * outline.a;
      // Fill and outline are mixed by their shares of the pixel. With radius 10, border 2 and
      // opaque colours, a pixel at distance 8 gets 127.5 of each, so an even mix with alpha 255.
      // Testing ring first avoids dividing by zero outside the disc.
      const ui::Color colour = ring > 0 ? fill.mixed(outline, ring / (inner + ring)) : fill;
      *pixel++ = SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b,
                             static_cast<Uint8>(nearest(inner + ring)));
    }
  }
  return surface;
}

/// A recorded call holds its letters or path as a span of its frame's buffer.
template <class Call, class Buffer, class Piece>
Call hold(Call call, Buffer& buffer, Piece piece) {
  // Offsets stay good when the buffer grows and moves, where a view into it would not. Three
  // letters added to a buffer of five are held as 5 to 8.
  call.from = buffer.size();
  buffer += piece;
  call.to = buffer.size();
  return call;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, Assets& assets)
    : renderer_(renderer), assets_(assets), cache_(renderer) {}

void Canvas::draw(ui::Stage& stage) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (width <= 0 || height <= 0) return;
  const ui::Vec2 output{static_cast<float>(width), static_cast<float>(height)};
  // The smaller ratio lets the whole canvas fit. The space left over is split between both sides
  // and floored to whole pixels: 15 spare pixels put the canvas at 7.
  scale_ = std::min(output.x / ui::kCanvas.x, output.y / ui::kCanvas.y);
  const ui::Vec2 used = ui::kCanvas * scale_;
  origin_ = {std::floor((output.x - used.x) / 2), std::floor((output.y - used.y) / 2)};

  calls_.clear();
  calls_.origin = origin_;
  calls_.scale = scale_;
  recording_ = &calls_;
  // The stage may call layer() in here, which sets recording_ to null. If it is still set
  // afterwards, nothing has been drawn yet and the whole recording is played.
  stage.render(*this);
  // With no dialog open, nothing is worth keeping.
  if (std::exchange(recording_, nullptr)) draw_unkept();
  // What the kept drawing used stays, so that closing the dialog draws at once.
  cache_.trim(kCachedScreenfuls * screenful_bytes(),
              kept_ ? std::min(kept_since_, cache_.frame()) : cache_.frame());
}

// Counts four bytes a pixel over the scaled canvas: 1000 by 500 pixels make 2,000,000 bytes, so
// the cache is trimmed to 12,000,000.
std::size_t Canvas::screenful_bytes() const {
  return static_cast<std::size_t>(4 * ui::kCanvas.x * scale_ * ui::kCanvas.y * scale_);
}

// The kept drawing goes together with its calls, so the next layer() draws it anew. The calls in
// readying_ can stay, as they hold no textures.
void Canvas::forget_textures() {
  cache_.clear();
  kept_.reset();
  kept_calls_.clear();
}

void Canvas::draw_unkept() {
  kept_.reset();
  kept_calls_.clear();
  clear();
  for (const Call& call : calls_.calls) play(calls_, call);
}

// Calls point into letters and paths by offset, so the three must be emptied together.
void Canvas::Calls::clear() {
  calls.clear();
  letters.clear();
  paths.clear();
  scale = 0;
}

void Canvas::clear() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
  SDL_RenderClear(renderer_);
}

void Canvas::layer() {
  // Only the first layer() of a frame counts, as recording_ is null after it. In a rehearsal
  // recording_ is &readying_, so a dialog's own call to layer() does nothing there.
  if (recording_ != &calls_) return;
  recording_ = nullptr;
  // When the kept texture is reused no call is played, so the clip that the stage set last has to
  // be taken from the recording. It is put back at the end for the calls that follow.
  const auto last_clip =
      std::ranges::find(calls_.calls | std::views::reverse, Call::Kind::kClip, &Call::kind);
  if (last_clip != calls_.calls.rend()) clip_ = last_clip->area;
  if (!kept_ || calls_ != kept_calls_) {
    if (!draw_into_kept()) return draw_unkept();
    // kept_calls_ must describe what the texture shows. The old calls that land in calls_ are not
    // read again before the next frame clears them.
    std::swap(calls_, kept_calls_);
  }
  // The texture is as large as the window and includes the surround, so it must be copied without
  // a clip.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, kept_.get(), nullptr, nullptr);
  draw_clip(clip_);
}

// Plays the recording into a texture of the window's size, made anew when that size changes.
// Returns false when the renderer can't draw into textures or the texture can't be made, and
// layer() then draws straight to the screen.
bool Canvas::draw_into_kept() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  int kept_width = 0;
  int kept_height = 0;
  if (kept_) SDL_QueryTexture(kept_.get(), nullptr, nullptr, &kept_width, &kept_height);
  if (kept_width != width || kept_height != height) {
    kept_.reset(
        SDL_RenderTargetSupported(renderer_) == SDL_TRUE
            ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)
            : nullptr);
    if (!kept_) return false;
    // The copy replaces the screen's pixels, whatever alpha the drawing left in the texture.
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_, kept_.get()) != 0) return false;
  // The cache is trimmed with this frame in mind for as long as the texture is in use, since later
  // frames copy it and don't touch the entries it was drawn from.
  kept_since_ = cache_.frame();
  clear();
  for (const Call& call : calls_.calls) play(calls_, call);
  // Without this, everything drawn afterwards would land in the kept texture and not on the
  // screen.
  SDL_SetRenderTarget(renderer_, nullptr);
  return true;
}

// Rounds the edges and not the width, so areas that touch on the canvas touch on the screen. At
// scale 1.5 and origin 0, an area from 1 to 2 covers pixels 2 to 3 and its neighbour from 2 to 3
// covers 3 to 5.
SDL_Rect Canvas::to_pixels(const ui::Rect& area) const {
  const int left = nearest(origin_.x + area.x * scale_);
  const int top = nearest(origin_.y + area.y * scale_);
  return {left, top, nearest(origin_.x + area.right() * scale_) - left,
          nearest(origin_.y + area.bottom() * scale_) - top};
}

// Only clips and shapes get here when nothing is recorded, and neither reads the buffers of
// calls_. Texts and pictures are drawn earlier, because their spans need a recording to point
// into.
void Canvas::record(Call call) { recording_ ? recording_->calls.push_back(call) : play(calls_, call); }

void Canvas::play(const Calls& calls, const Call& call) {
  switch (call.kind) {
    case Call::Kind::kClip: return draw_clip(call.area);
    case Call::Kind::kShape: return draw_shape(call.area, call.look);
    case Call::Kind::kText:
      return draw_text(calls.letters_of(call), call.area.origin(), call.font, call.colour, call.zoom);
    case Call::Kind::kPicture: return draw_picture(calls.path_of(call), call.area, call.alpha, call.zoom);
  }
}

// Fills the cache without drawing. Sizes must come from the same helpers that the drawing methods
// use, or the keys would differ and the work would be done again on screen.
void Canvas::get_ready(const Call& call) {
  switch (call.kind) {
    case Call::Kind::kClip: break;
    case Call::Kind::kShape:
      if (const auto [box, round, edge] = outline_of(call.area, call.look); !SDL_RectEmpty(&box) && round > 0)
        disc_of(round, edge, call.look);
      break;
    case Call::Kind::kText:
      for (const char32_t character : readying_.letters_of(call))
        glyph(character, pixel_size(call.font), call.font.bold);
      break;
    case Call::Kind::kPicture:
      if (const SDL_Point size = drawing_size(call.area, call.zoom); size.x > 0 && size.y > 0)
        drawing(readying_.path_of(call), size);
      break;
  }
}

// Works until the time is up and then returns true; the counters are members, so the next call
// goes on from there. It returns false when all is ready, when the cache is full enough, or before
// the first draw() has set a scale.
bool Canvas::get_ready(ui::Stage& stage) {
  const auto rehearse = [&] {
    recording_ = &readying_;
    const bool found = stage.rehearse(*this);
    recording_ = nullptr;
    return found;
  };
  const auto is_picture = [](const Call& call) { return call.kind == Call::Kind::kPicture; };
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < kReadyingTime) {
    if (scale_ == 0 || cache_.bytes() > kReadyScreenfuls * screenful_bytes()) return false;
    // The pictures of every dialog first, being the slowest to draw, and then the rest.
    if (pictures_readied_ < readying_.calls.size()) {
      // Both counters walk the same list and skip what is not theirs. With a shape and a picture
      // from one dialog and a text from the next, the order is picture, shape, text.
      const Call& call = readying_.calls[pictures_readied_++];
      if (is_picture(call)) get_ready(call);
    } else if (!all_rehearsed_ && rehearse()) {
      continue;
    } else if (others_readied_ < readying_.calls.size()) {
      // Reached only when rehearse() has found no further dialog, so it is not asked again during
      // this round.
      all_rehearsed_ = true;
      const Call& call = readying_.calls[others_readied_++];
      if (!is_picture(call)) get_ready(call);
    } else {
      // The round is over. Everything is reset, so a later call rehearses the dialogs from the
      // start.
      readying_.clear();
      pictures_readied_ = others_readied_ = 0;
      all_rehearsed_ = false;
      return false;
    }
  }
  return true;
}

void Canvas::clip(const ui::Rect& area) {
  Call call;
  call.kind = Call::Kind::kClip;
  call.area = area;
  record(call);
}

void Canvas::shape(const ui::Rect& area, const ui::Look& look) {
  Call call;
  call.kind = Call::Kind::kShape;
  call.area = area;
  call.look = look;
  record(call);
}

void Canvas::text(std::u32string_view line, ui::Vec2 baseline_start, ui::Font font, ui::Color colour,
                  float zoom) {
  if (!recording_) return draw_text(line, baseline_start, font, colour, zoom);
  Call call;
  call.kind = Call::Kind::kText;
  call.area = {baseline_start.x, baseline_start.y, 0, 0};
  call.font = font;
  call.colour = colour;
  call.zoom = zoom;
  record(hold(call, recording_->letters, line));
}

void Canvas::picture(std::string_view path, const ui::Rect& area, float alpha, float zoom) {
  if (!recording_) return draw_picture(path, area, alpha, zoom);
  Call call;
  call.kind = Call::Kind::kPicture;
  call.area = area;
  call.alpha = alpha;
  call.zoom = zoom;
  record(hold(call, recording_->paths, path));
}

void Canvas::draw_clip(const ui::Rect& area) {
  clip_ = area;
  const SDL_Rect pixels = to_pixels(area);
  SDL_RenderSetClipRect(renderer_, &pixels);
}

void Canvas::fill(const SDL_Rect& area, ui::Color colour) {
  // Drops the pieces that a shape doesn't have: with an edge of 0, the four border strips are
  // empty.
  if (colour.a == 0 || SDL_RectEmpty(&area)) return;
  SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(renderer_, &area);
}

Canvas::Outline Canvas::outline_of(const ui::Rect& area, const ui::Look& look) const {
  const SDL_Rect box = to_pixels(area);
  // No corner or border can reach past the middle of the shorter side: in a 40 by 20 box a radius
  // of 30 becomes 10, which gives round ends.
  const int half = std::min(box.w, box.h) / 2;
  const bool outlined = look.border.a > 0 && look.border_width > 0;
  // A border is at least one pixel wide, so it doesn't vanish at small scales: 0.3 becomes 1. The
  // corner radius is never less than the edge, so the corner pieces hold the border's corners and
  // round - edge can't be negative.
  const int edge = outlined ? std::min(half, std::max(1, nearest(look.border_width * scale_))) : 0;
  return {box, std::clamp(nearest(look.radius * scale_), edge, half), edge};
}

void Canvas::draw_shape(const ui::Rect& area, const ui::Look& look) {
  const auto [box, round, edge] = outline_of(area, look);
  if (SDL_RectEmpty(&box)) return;
  const auto [x, y, w, h] = box;

  // Nine pieces that don't overlap, so that a translucent shape comes out even.
  if (round > 0) corners(box, round, edge, look);
  // For a 100 by 40 box with round 10 and edge 2, the top strip is 80 by 2, the fill below it 80
  // by 8 and the middle 96 by 20. Downwards that makes 2 + 8 + 20 + 8 + 2 = 40.
  fill({x + round, y, w - 2 * round, edge}, look.border);
  fill({x + round, y + h - edge, w - 2 * round, edge}, look.border);
  fill({x, y + round, edge, h - 2 * round}, look.border);
  fill({x + w - edge, y + round, edge, h - 2 * round}, look.border);
  fill({x + round, y + edge, w - 2 * round, round - edge}, look.fill);
  fill({x + edge, y + round, w - 2 * edge, h - 2 * round}, look.fill);
  fill({x + round, y + h - round, w - 2 * round, round - edge}, look.fill);
}

const TextureCache::Entry& Canvas::disc_of(int radius, int border, const ui::Look& look) {
  // The colours are part of the key because they are painted into the disc, unlike a glyph's,
  // which draw_text() applies while copying.
  set_key(key_, 'c', radius, border, look.fill, look.border);
  if (const auto* entry = cache_.find(key_)) return *entry;
  return cache_.store(key_, disc(radius, border, look.fill, look.border));
}

void Canvas::corners(const SDL_Rect& box, int radius, int border, const ui::Look& look) {
  const auto* entry = &disc_of(radius, border, look);
  for (const int down : {0, 1}) {
    for (const int across : {0, 1}) {
      // For radius 10, the bottom left corner takes the quarter at 0, 10 of the 20 by 20 disc.
      const SDL_Rect quarter{across * radius, down * radius, radius, radius};
      const SDL_Rect place{box.x + across * (box.w - radius), box.y + down * (box.h - radius), radius,
                           radius};
      SDL_RenderCopy(renderer_, entry->texture.get(), &quarter, &place);
    }
  }
}

const TextureCache::Entry& Canvas::glyph(char32_t character, int pixel_size, bool bold) {
  set_key(key_, 'g', character, pixel_size, bold);
  if (const auto* entry = cache_.find(key_)) return *entry;
  Fonts::Glyph glyph = assets_.fonts().render(character, bold, pixel_size);
  return cache_.store(key_, std::move(glyph.pixels), glyph.corner);
}

int Canvas::pixel_size(ui::Font font) const { return std::max(1, nearest(font.size * scale_)); }

void Canvas::draw_text(std::u32string_view line, ui::Vec2 baseline_start, ui::Font font, ui::Color colour,
                       float zoom) {
  // The zoom is left out of the size, so a text that grows or shrinks reuses the same glyphs,
  // stretched as they are copied.
  const int size = pixel_size(font);
  const auto zoomed = [&](int pixels) { return nearest(static_cast<float>(pixels) * zoom); };
  ui::Vec2 pen = origin_ + baseline_start * scale_;
  for (const char32_t character : line) {
    const auto& entry = glyph(character, size, font.bold);
    // A character may have no texture; the pen moves on all the same.
    if (SDL_Texture* texture = entry.texture.get()) {
      const auto [x, y, w, h] = entry.area;
      const SDL_Rect place{nearest(pen.x) + zoomed(x), nearest(pen.y) + zoomed(y), zoomed(w), zoomed(h)};
      SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
      SDL_SetTextureAlphaMod(texture, colour.a);
      SDL_RenderCopy(renderer_, texture, nullptr, &place);
    }
    // The pen keeps its fraction and only each glyph's place is rounded, so errors don't add up:
    // steps of 10.4 put glyphs at 0, 10, 21 and 31.
    pen.x += assets_.advance(character, font.bold) * font.size * scale_ * zoom;
  }
}

SDL_Point Canvas::drawing_size(const ui::Rect& area, float zoom) const {
  // Dividing by the zoom gives the size at zoom 1, so one cached drawing serves a whole animation:
  // an area 50 wide at zoom 0.5 asks for the same 100 as one 100 wide at zoom 1. The zoom must not
  // be 0.
  return {nearest(area.w * scale_ / zoom), nearest(area.h * scale_ / zoom)};
}

const TextureCache::Entry& Canvas::drawing(std::string_view path, SDL_Point size) {
  set_key(key_, 'p', size.x, size.y);
  // The path comes last, as the one part whose length varies.
  key_ += path;
  if (const auto* entry = cache_.find(key_)) return *entry;
  return cache_.store(key_, Surface(assets_.rasterise(path, size.x, size.y)));
}

void Canvas::draw_picture(std::string_view path, const ui::Rect& area, float alpha, float zoom) {
  SDL_Rect place = to_pixels(area);
  // The width from to_pixels() depends on the position: at scale 1, a width of 10.2 starting at
  // 0.4 gives 11 pixels. Rounding the size by itself gives 10 anywhere, so a moving picture
  // doesn't change size.
  place.w = nearest(area.w * scale_);
  place.h = nearest(area.h * scale_);
  const SDL_Point size = drawing_size(area, zoom);
  if (size.x <= 0 || size.y <= 0) return;
  const auto& entry = drawing(path, size);
  SDL_Texture* texture = entry.texture.get();
  // There is no texture when the picture is missing or can't be drawn, and its place then stays
  // empty.
  if (!texture) return;

  // Rounding may leave the drawing a pixel larger than its place: copy it as it is, to keep it sharp.
  if (zoom == 1 && entry.area.w - size.x <= 2 && entry.area.h - size.y <= 2) {
    place.w = entry.area.w;
    place.h = entry.area.h;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Blending is skipped only if neither the drawing nor the alpha asked for lets anything show
  // through.
  SDL_SetTextureBlendMode(texture, entry.opaque && alpha == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(nearest(255 * alpha)));
  SDL_RenderCopy(renderer_, texture, nullptr, &place);
}

}  // namespace sdl
