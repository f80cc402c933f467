#include "shared/game_view.h"

TMsgAnswer TGameView::ShowMessage(const std::string&, TMsgIcon, TMsgButtons buttons) {
  return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::Yes
                                                                              : TMsgAnswer::OK;
}

void TGameView::SetBusyCursor(bool) {}

// Storage: advisory messages; without a window nobody ticks the box.
bool TGameView::ShowAdvisoryMessage(const std::string&, int) { return false; }

// Play: moves, hints, undo and redo, the clock. Nothing to show without a window.
void TGameView::RedrawCell(int, int) {}
void TGameView::RedrawBoard(bool) {}
void TGameView::ShowSelection(int, int) {}
void TGameView::ShowBoard() {}
void TGameView::SetStatusPanel(int, const std::string&) {}
void TGameView::RepaintStatusBar() {}
void TGameView::PlaySound(const std::string&) {}
void TGameView::Beep() {}
void TGameView::ShowNumberPopUp(int, int) {}
void TGameView::ShowValidMovesHint(int, int, const std::vector<int>&) {}
void TGameView::SetPauseInputFilter(bool) {}
void TGameView::ShowPauseScreen() {}
void TGameView::EndPauseScreen() {}

// Statistics: without a window there is no dialog to show and no pointer to keep busy.
void TGameView::ShowHiScoreDialog(THiScoreDialogMode, int, int, const std::string&) {}
void TGameView::ShowBusyCursorFor(int) {}

// Session: without a window nothing is shown, no menu is kept, no file is
// chosen, and the hold-and-exit dialog answers with its default button.
void TGameView::RepaintWindow() {}
void TGameView::SetWindowCaption(const std::string&) {}
void TGameView::EnableGameCommands(bool) {}
void TGameView::ClearSelectionHalo() {}
void TGameView::ReleaseNumberButtons() {}
void TGameView::PickRandomBackground() {}
void TGameView::CheckLevelMenuItem(int) {}
int TGameView::CheckedLevelMenuItem() { return -1; }
void TGameView::SetLevelButtonCaption(const std::string&) {}
void TGameView::BeginWinningAnimation() {}
void TGameView::RunWinningAnimation() {}
void TGameView::ShowGameWonDialog() {}
void TGameView::CloseMainWindow() {}
bool TGameView::ChooseGameFile(TGameFileDialog&) { return false; }
THoldAndExitChoice TGameView::ShowHoldAndExitDialog() { return THoldAndExitChoice::Hold; }

namespace {
TGameView silentView;
TGameView* currentView = &silentView;
}  // namespace

TGameView& CurrentView() { return *currentView; }

TGameView* SetCurrentView(TGameView* view) {
  TGameView* old = currentView == &silentView ? nullptr : currentView;
  currentView = view ? view : &silentView;
  return old;
}
