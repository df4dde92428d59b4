/*
 * Reads the options, starts a Driver and answers standard input line by line until the game wants
 * to quit or the input ends. It then closes and quits the game; the exit code is 0 only if the
 * game agreed to close, and 1 after an exception.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "apps/playtest/commands.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"

int main(int argc, char** argv) try {
  playtest::Options options;
  std::string scene = "game";
  bool verbose = false;
  CLI::App command_line("Plays One-Room Studio without a window, by commands on standard input");
  command_line.add_option("--data-dir", options.data_directory, "Where the save and the login are kept")
      ->required();
  command_line.add_option("--seed", options.seed, "Seed of the random generator");
  command_line.add_option("--today", options.today, "The device's date, YYYY-MM-DD");
  command_line.add_option("--scene", scene, "The scene to start in")->check(CLI::IsMember({"game", "menu"}));
  command_line.add_option("--server", options.server_url,
                          "A studio-server to use in place of the embedded one");
  command_line.add_flag("--verbose", verbose, "Show the developer log");
  CLI11_PARSE(command_line, argc, argv);
  engine::log::set_verbose(verbose);
  options.starts_in_menu = scene == "menu";

  // The folder must exist before the Driver takes its lock on it.
  engine::files::make_folder(options.data_directory);
  playtest::Driver driver(options);
  // Quitting is tested before reading, so an ended game doesn't wait for another line. Each answer
  // is flushed, as a program at the other end of a pipe may wait for it before sending more.
  for (std::string line; !driver.wants_to_quit() && std::getline(std::cin, line);)
    std::cout << playtest::answer(driver, line) << '\n' << std::flush;
  // The end of the input closes the window. Where the game asks first, nobody is left to answer.
  if (!driver.wants_to_quit()) driver.close();
  // Read before quit(), so that the exit code tells of the close alone.
  const bool ended = driver.wants_to_quit();
  if (!ended) engine::log::error("the game did not close: it asks the player first, as when its save fails");
  driver.quit();
  return ended ? 0 : 1;
} catch (const std::exception& error) {
  engine::log::error(error.what());
  return 1;
}
