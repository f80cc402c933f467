#pragma once
// The board canvas: the central widget of the main window, on which the board
// is shown. Qt lays the menus, toolbars and status bar out around it, so the
// canvas is the whole "client area" of the board: its coordinates are the
// window points that MakeMove and CellAtPoint work with.
//
// A thin widget: the renderer draws the board into ComposedImage and a paint
// only copies it (with the pause pictures on top while the pause screen
// shows). The canvas resizes the board, hands pointer events to the game,
// carries the cursors, and holds what the record leaves to the window: the
// background, the pause screen, the number pop-up, the valid-moves balloon,
// the input filters and the event sounds.
#include <QCursor>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board_background.h"
#include "board/board_renderer.h"
#include "board/pause_screen.h"
#include "engine/sudoku_class.h"

class TResourceModule;
class TfrmKNumPopUp;
class TEventSoundPlayer;
class TBoardInputFilter;
class C_THintBalloonControl;

class TBoardCanvas : public QWidget {
  Q_OBJECT

public:
  // The record and the resource module outlive the canvas. The data folder,
  // the program folder (gp packs) and StartingUp come from the running
  // configuration object.
  TBoardCanvas(TSudoku_Interface& game, const TResourceModule& module, QWidget* parent = nullptr);
  ~TBoardCanvas() override;

  TSudoku_Interface& Game() { return game_; }
  const TSudoku_Interface& Game() const { return game_; }
  // The pictures of the board: image sets, geometry, ComposedImage, the halo.
  TBoardRenderer& Renderer() { return renderer_; }
  const TBoardRenderer& Renderer() const { return renderer_; }
  // The background's settings and picture.
  TBoardBackground& Background() { return background_; }
  const TBoardBackground& Background() const { return background_; }

  // --- Start-up and close ---------------------------------------------------
  // Reads the board's preferences: the size code and image set (a new screen
  // size chooses the size anew when AutomaticSize holds), the background
  // fields, the cursor choice. Then loads the image set.
  void ReadBoardPreferences();
  // Writes Grid_Set, Grid_Set_Size, ScreenWidth and ScreenHeight at close.
  void WriteBoardPreferences() const;

  // --- Size -------------------------------------------------------------------
  // The resize routine: fits the board to the canvas, rebuilds the
  // background and redraws everything. Ignored while hidden (unless forced)
  // and when the size changed by at most 4 pixels each way since the last run.
  void ResizeBoard(bool force);
  // Forgets the recorded size, so the next ResizeBoard always redraws (the
  // window refresh).
  void ForgetRecordedSize();

  // --- Drawing and showing ------------------------------------------------------
  // Copies ComposedImage to the window (the parts drawn since the last show).
  void ShowBoard();
  // Full redraw; `show` also shows it at once.
  void RedrawAll(bool showSolution, bool show);
  // Only the background is left on the window, shown at once, until the next
  // game (the game won dialog closed with no game in progress).
  void ShowBackgroundOnly();
  // The window area shown by the last ShowBoard.
  QRect LastShownRect() const { return lastShown_; }

  // The halo moved to (column, row), (-1, -1) for none, as the record now
  // stands, and shown. (A changed cell, the table alone and the forgotten
  // halo are the renderer's: Renderer().RedrawCell, DrawTableOnly,
  // ClearSelectionHalo, SelectionRect.)
  void ShowSelection(int column, int row);

  // --- Backgrounds ----------------------------------------------------------------
  // Rebuilds the background picture when forced or still empty, then copies
  // it over ComposedImage.
  void BuildBackground(bool force);
  // The background of a new game, chosen at random, and built.
  void PickRandomBackground();

  // --- The pause screen -------------------------------------------------------------
  // Covers the board and shows the pause pictures; returns at once. The pause
  // command or the pause's input filter ends it (EndPauseScreen).
  void ShowPauseScreen();
  void EndPauseScreen();
  bool PauseScreenShown() const { return pause_.Shown(); }

  // --- Input ------------------------------------------------------------------------
  // The balloon of acceptable numbers (0..8, ascending) beside a cell; it
  // stays until it is clicked, typed in or loses the focus.
  void ShowValidMovesHint(int column, int row, const std::vector<int>& digits);
  // The main window's balloon control; without one the canvas uses its own.
  void SetHintBalloonControl(C_THintBalloonControl* control) { balloons_ = control; }

  // The number pop-up, made the first time it is needed.
  void ShowNumberPopUp(int x, int y);
  void HideNumberPopUp();
  TfrmKNumPopUp& NumberPopUp();
  // Set by a double click so that the button press that follows does not
  // close the pop-up again.
  bool PopUpKeep = false;

  // The twelve cursors of the resource module (indexes 10..15 and 20..25).
  // The cursor of an index; index 10 and unknown ones give the standard arrow.
  QCursor CursorAt(int index) const;
  // The "Cursor" preference applied to the canvas.
  void ApplyCursorChoice(int index);
  int CursorChoice() const { return cursorChoice_; }

  // The input filters: while on, the next key press or mouse button press
  // anywhere in the application is swallowed and ends the pause (the engine's
  // SetPaused(false)) or the winning animation (AnimationRunning cleared).
  void SetPauseInputFilter(bool on);
  void SetAnimationInputFilter(bool on);

  // --- Sounds -------------------------------------------------------------------------
  // Plays a wave of the resource module, cutting off the sound that plays; a
  // name without a wave stops playback. The event switches are the engine's
  // PlayEventSound's; this is the player behind the view's PlaySound.
  void PlaySound(const std::string& name);
  const TEventSoundPlayer& SoundPlayer() const { return *sounds_; }

signals:
  // The pause ended: the pause command is to be released.
  void pauseEnded();
  // The selection moved: the show-valid-moves command is enabled exactly when
  // a cell is selected and it is not a given.
  void selectionChanged(bool validMovesEnabled);
  // The board of a game in play reached the screen for the first time
  // (emitted once: the end of the start-up as the player sees it).
  void firstBoardPainted();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QSize ScreenSize() const;
  void CoverForPause();
  void LoadCursors();
  void EndPauseFromFilter();
  void ShowHintBalloon(const QString& title, const QString& text, QPoint screenPoint);
  // The pointer handlers, called by the mouse events.
  void FormMouseMove(int x, int y);
  void FormMouseDown();
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void FormDblClick();

  TSudoku_Interface& game_;
  const TResourceModule& module_;
  TBoardBackground background_;
  TBoardRenderer renderer_;  // draws over background_'s picture
  TPauseScreen pause_;

  QRect lastShown_;
  QSize recordedSize_;  // invalid: none recorded

  std::unique_ptr<TfrmKNumPopUp> popUp_;
  C_THintBalloonControl* balloons_ = nullptr;
  std::unique_ptr<C_THintBalloonControl> ownBalloons_;
  std::unique_ptr<TEventSoundPlayer> sounds_;
  std::unique_ptr<TBoardInputFilter> pauseFilter_, animationFilter_;
  std::vector<std::pair<int, QCursor>> cursors_;
  int cursorChoice_ = 10;
  bool boardPainted_ = false;
};
