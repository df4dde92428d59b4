#include <CLI/CLI.hpp>

#include "core/script.h"
#include "platform/engine/files.h"
#include "platform/engine/folder_lock.h"
#include "platform/sdl/window.h"
#include "scenes/game.h"
#include "settings.h"

namespace {

/// Two games on one data folder would each save over what the other saved.
constexpr std::string_view kAlreadyOpen =
    "游戏已经打开了。\n同一个存档不能在两个窗口里同时玩，请回到已经打开的那个窗口。";

}  // namespace

int main(int argc, char** argv) try {
  online::CloudOptions options{.data_directory = "", .server_url = std::string(settings::kServerUrl)};
  bool verbose = false;
  CLI::App command_line("One-Room Studio (一间工作室)");
  command_line.add_option("--data-dir", options.data_directory, "Where the save and the login are kept");
  command_line.add_option("--server", options.server_url,
                          "A studio-server to use in place of the embedded one");
  command_line.add_flag("--verbose", verbose, "Show the developer log");
  CLI11_PARSE(command_line, argc, argv);
  engine::log::set_verbose(verbose);

  if (options.data_directory.empty()) options.data_directory = sdl::default_data_directory();
  // A data folder that can't be made ends the start, whether chosen or the default, which SDL makes.
  engine::files::make_folder(options.data_directory);
  // Before anything reads or writes in the folder: the leftovers of a save, the pictures, the database.
  const engine::files::FolderLock held(options.data_directory);
  if (held.state() == engine::files::FolderLock::State::kHeldElsewhere)
    return sdl::end_start(cat(kAlreadyOpen, "\n\n", options.data_directory));

  std::optional<std::string> stopped;  ///< Told once the window has closed.
  {
    sdl::Assets assets;
    sdl::Window window("一间工作室", assets);
    assets.keep_pictures_in(options.data_directory + "/Cache/Pictures");
    Game game(window.host(), assets, options);
    game.engine.open_scene(kMenuScene);
    stopped = game.play([&] { window.run(game.engine, game.stage); });
  }
  return stopped ? sdl::end_start(*stopped) : 0;
} catch (const std::exception& error) {
  return sdl::end_start(cat("游戏无法启动：", error.what()));
}
