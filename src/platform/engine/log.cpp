/*
 * Writes lines to standard error as "[level] text"; info lines pass only while the atomic switch
 * is on.
 */
#include "platform/engine/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>

namespace engine::log {
namespace {

std::atomic<bool> shows_info{false};

void write(std::string_view level, std::string_view line) {
  const std::string text = fmt::format("[{}] {}\n", level, line);
  // One call writes the whole line, newline included, so lines from two threads don't mix.
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void set_verbose(bool verbose) { shows_info = verbose; }

void info(std::string_view line) {
  if (shows_info) write("info", line);
}

void warning(std::string_view line) { write("warning", line); }

void error(std::string_view line) { write("error", line); }

}  // namespace engine::log
