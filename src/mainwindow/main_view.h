#pragma once
// The core's view seam as the main window implements it: the board picture
// goes to the board canvas, the window shell (status panels, caption, level
// menu, game commands) to the main window, the questions to message boxes and
// the dialogs' windows.
// The main window hands it to its game record.
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/game_view.h"

class TfrmKMain;
class TWinningAnimationPlayer;

class TMainView : public TGameView {
public:
  explicit TMainView(TfrmKMain& window);
  ~TMainView() override;

  TMsgAnswer ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override;
  void SetBusyCursor(bool busy) override;
  bool ShowAdvisoryMessage(const std::string& text, int page) override;

  void RedrawCell(int column, int row) override;
  void RedrawBoard(bool showSolution) override;
  void ShowSelection(int column, int row) override;
  void ShowBoard() override;
  void SetStatusPanel(int panel, const std::string& text) override;
  void RepaintStatusBar() override;
  void PlaySound(const std::string& name) override;
  void Beep() override;
  void ShowNumberPopUp(int x, int y) override;
  void ShowValidMovesHint(int column, int row, const std::vector<int>& digits) override;
  void SetPauseInputFilter(bool on) override;
  void ShowPauseScreen() override;
  void EndPauseScreen() override;

  void ShowHiScoreDialog(THiScoreDialogMode mode, int row, int level, const std::string& caption) override;
  void ShowBusyCursorFor(int milliseconds) override;

  void RepaintWindow() override;
  void SetWindowCaption(const std::string& caption) override;
  void EnableGameCommands(bool enabled) override;
  void ClearSelectionHalo() override;
  void ReleaseNumberButtons() override;
  void PickRandomBackground() override;
  void CheckLevelMenuItem(int level) override;
  int CheckedLevelMenuItem() override;
  void SetLevelButtonCaption(const std::string& caption) override;
  void BeginWinningAnimation() override;
  void RunWinningAnimation(std::function<void()> finished) override;
  void ShowGameWonDialog() override;
  void CloseMainWindow() override;
  bool ChooseGameFile(TGameFileDialog& dialog) override;
  THoldAndExitChoice ShowHoldAndExitDialog() override;

  // The animation `kind` for `seconds` over the board canvas, from the event
  // loop; `finished` once it has ended and its input filter is off.
  void RunWinningAnimation(const std::string& kind, int seconds, std::function<void()> finished);
  TWinningAnimationPlayer& WinningAnimation() { return *animation_; }

  // Messages with one OK button and these texts are passed over, answered
  // OK: what start-up has just told is not told again while the first game
  // starts. An empty list shows every message again.
  void PassOverMessages(std::vector<std::string> texts) { passedOver_ = std::move(texts); }

private:
  TfrmKMain& window_;
  std::vector<std::string> passedOver_;
  std::unique_ptr<TWinningAnimationPlayer> animation_;
};

// Waits so many milliseconds while the window keeps painting; input waits.
void WaitWithoutInput(int milliseconds);

// "Name (*.ext)|*.ext|..." as the name filters of a file dialog.
QStringList FileDialogFilters(const std::string& filter);

// The folder a game file dialog opens in: `folder` ("Dir_Save"), else the
// documents folder, else the home folder, the first of them that exists.
QString GameFileDialogFolder(const std::string& folder);
