#include "core/menu_buttons.h"

#include "core/save_store.h"

void Qingchucundang::OpenPanel() {
  failure_note->hide();
  Shifoushanchucundang->show();
}

void Qingchucundang::shanchucundang(int Order) {
  const SaveFile file(SaveFile::folder_in(engine::data_directory()), Order);
  // Loading sets a file that can't be read aside, so that even this button doesn't write over it.
  PlayerData previous;
  if (file.load(previous) == SaveFile::State::kInTheWay ||
      file.write(PlayerData(kNewGame)) != SaveFailure::kNoFailure)
    return failure_note->show();
  closePanel();
  engine::request_quit();
}
