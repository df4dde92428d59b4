#include <CLI/CLI.hpp>

#include "core/script.h"
#include "platform/sdl/window.h"
#include "scenes/game.h"
#include "settings.h"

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

  sdl::Assets assets;
  sdl::Window window("一间工作室", assets);
  if (options.data_directory.empty()) options.data_directory = sdl::default_data_directory();
  assets.keep_pictures_in(options.data_directory + "/Cache/Pictures");
  Game game(window.host(), assets, options);
  game.engine.open_scene(kMenuScene);
  window.run(game.engine, game.stage);
  return 0;
} catch (const std::exception& error) {
  engine::log::error(error.what());
  return 1;
}
