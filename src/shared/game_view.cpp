/*
 * Supplies the default answer of a message box and a windowless view that shows nothing and
 * answers every question at once, so a game record works before any window attaches.
 */
#include "shared/game_view.h"

TMsgAnswer FirstButton(TMsgButtons buttons) {
  // YesNo and YesNoCancel give Yes; OK and OKCancel give OK.
  return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::Yes : TMsgAnswer::OK;
}

namespace {

// The view of a core with no window: nothing to show, no menu kept, no file
// chosen; a message gets its first button, an advisory is not ticked, the
// hold-and-exit dialog answers with its default button.
class TSilentView final : public TGameView {
public:
  void RedrawCell(int, int) override {}
  void RedrawBoard(bool) override {}
  void ShowSelection(int, int) override {}
  void ClearSelectionHalo() override {}
  void ShowBoard() override {}
  void ShowNumberPopUp(int, int) override {}
  void ShowValidMovesHint(int, int, const std::vector<int>&) override {}
  void ReleaseNumberButtons() override {}
  void PlaySound(const std::string&) override {}
  void Beep() override {}
  void SetPauseInputFilter(bool) override {}
  void ShowPauseScreen() override {}
  void EndPauseScreen() override {}
  void PickRandomBackground() override {}
  void BeginWinningAnimation() override {}
  // Calls finished before returning, as a view with nothing to show must.
  void RunWinningAnimation(std::function<void()> finished) override {
    if (finished) finished();
  }

  void SetWindowCaption(const std::string&) override {}
  void SetStatusPanel(int, const std::string&) override {}
  void RepaintStatusBar() override {}
  void RepaintWindow() override {}
  void EnableGameCommands(bool) override {}
  void CheckLevelMenuItem(int) override {}
  // -1 makes SetLevelFromMenu fall back to the item of the game's Level.
  int CheckedLevelMenuItem() override { return -1; }
  void SetLevelButtonCaption(const std::string&) override {}
  void SetBusyCursor(bool) override {}
  void ShowBusyCursorFor(int) override {}
  void CloseMainWindow() override {}

  TMsgAnswer ShowMessage(const std::string&, TMsgIcon, TMsgButtons buttons) override { return FirstButton(buttons); }
  bool ShowAdvisoryMessage(const std::string&, int) override { return false; }
  // Counts as Cancel, so no file is ever chosen.
  bool ChooseGameFile(TGameFileDialog&) override { return false; }
  void ShowHiScoreDialog(THiScoreDialogMode, int, int, const std::string&) override {}
  void ShowGameWonDialog() override {}
  // Hold, so RunHoldAndExitDialog holds the game in progress.
  THoldAndExitChoice ShowHoldAndExitDialog() override { return THoldAndExitChoice::Hold; }
};

// One instance shared by every caller of SilentView; it keeps no state.
TSilentView silentView;

}  // namespace

TGameView& SilentView() { return silentView; }
