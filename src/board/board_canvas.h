#pragma once
// The board canvas: the central widget of the main window, on which the board
// is shown. Qt lays the menus, toolbars and status bar out around it, so the
// canvas is the whole "client area" of the board: its coordinates are the
// window points that MakeMove and CellAtPoint work with.
//
// It holds the live game record and everything the record leaves to the
// window: the image set cut into digit and mark pictures, the background,
// the off-screen picture ComposedImage into which the whole board is drawn,
// the orange halo of the selected cell, the pause screen, the number pop-up,
// the cursors, the input filters and the event sounds.
//
// Drawing rule: every change is drawn into ComposedImage first and then shown
// by one copy; a paint only copies ComposedImage. A move redraws its cell and
// the halo and repaints just that part of the window, never the whole board.
// Pictures are loaded and cut only when the image set or the size changes.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/cell_geometry.h"
#include "engine/sudoku_class.h"

class TResourceModule;
class TfrmKNumPopUp;
class TEventSoundPlayer;
class TBoardInputFilter;
class QEventLoop;
class C_THintBalloonControl;

// Cell size codes and their size texts: "N" 030x030, "M" 040x040,
// "B" 050x050, "S" 060x060.
// The code for a screen of this width: up to 780 "N", up to 1000 "M", up to
// 1200 "B", wider "S".
std::string ChooseAutomaticSize(int screenWidth);
// The size text of a code; "" for a code that is none of the four.
std::string SizeTextOf(const std::string& sizeCode);

// The background of the board, as the preferences keep it. The kind is
// decided in this order: DefaultBackground, CustomizedBackground,
// AdditionalBackground, a BackgroundNumber other than 0, the plain colour.
// Colours are Windows colour values (red in the low byte); a negative one is a
// system colour and paints as green.
struct TBackgroundSettings {
  bool DefaultBackground = false;     // "Background_Def"
  bool CustomizedBackground = false;  // "Customized_Background" not empty
  bool AdditionalBackground = false;  // "Additional_Background" not empty
  int BackgroundNumber = 418;         // "Background_bmp"; 0 none
  int BackgroundColour = -1;          // "Background_Col"
  int FixedColour = 0;                // "Background_Fixed_Col"; above 0 it wins
  bool FadeBackground = true;         // "Fade_Background"
};

// The kinds PaintBackground knows: the default green, the plain colour, the
// user's picture file, a pack picture; any number from 4 on is the built-in
// picture "B" + three digits (JPEG data below 500, a bitmap from 500 on).
inline constexpr int kBackgroundDefaultGreen = 0;
inline constexpr int kBackgroundColour = 1;
inline constexpr int kBackgroundCustomized = 2;
inline constexpr int kBackgroundAdditional = 3;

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

  // --- Start-up and close ---------------------------------------------------
  // Reads the board's preferences into the canvas: the size code and image
  // set (a new screen size chooses the size anew when AutomaticSize holds),
  // the background fields, the cursor choice. Then loads the image set.
  void ReadBoardPreferences();
  // Writes Grid_Set, Grid_Set_Size, ScreenWidth and ScreenHeight at close.
  void WriteBoardPreferences() const;

  // --- Image sets and geometry ----------------------------------------------
  std::string SizeCode = "S";  // "N", "M", "B" or "S" (an odd stored code is kept)
  int GridSetNumber = 1;       // "Grid_Set"
  bool AutomaticSize = true;   // "Automatic_Grid_Size"

  // The size code for the current screen's width.
  std::string ChooseAutomaticSize() const;
  // Loads the table image, cuts the digit and mark pictures, sets the
  // geometry fields of the record and rebuilds the halo pictures.
  void LoadImageSet(const std::string& tableSet, int imageSet, const std::string& sizeCode);
  // The part of the canvas the board may use: the whole canvas (left, top,
  // right, bottom), since the bars lie around it.
  QRect FreeBoardArea() const;
  // The table image fits into the free area with 15 pixels to spare.
  bool BoardFits() const;
  // The largest size that fits; false only when shrinking could not make it fit.
  bool FitBoardToWindow(bool startLargest, bool shrink);
  TPoint CellPosition(int column, int row) const { return ::CellPosition(game_, column, row); }
  bool CellAtPoint(int x, int y, int& column, int& row) const { return ::CellAtPoint(game_, x, y, column, row); }

  // The resize routine: fits the board to the canvas, rebuilds the
  // background and redraws everything. Ignored while hidden (unless forced)
  // and when the size changed by at most 4 pixels each way since the last run.
  void ResizeBoard(bool force);
  // Forgets the recorded size, so the next ResizeBoard always redraws (the
  // window refresh).
  void ForgetRecordedSize();

  // The pictures of the loaded set (empty before the first load).
  const QImage& TableImage() const { return tableImage_; }
  // row 0 givens, 1 the player's digits, 2 the solution's; digit 0..8.
  const QImage& DigitImage(int row, int digit) const { return digitImages_[row][digit]; }
  const QImage& MarkImage(int digit) const { return markImages_[digit]; }

  // --- Drawing ----------------------------------------------------------------
  const QImage& ComposedImage() const { return composedImage_; }
  const QImage& BackgroundImage() const { return backgroundImage_; }
  // Copies ComposedImage to the window (the parts drawn since the last show).
  void ShowBoard();
  // Full redraw; `show` also shows it at once.
  void RedrawAll(bool showSolution, bool show);
  // Background, table image and its shadow, no digit.
  void DrawTableOnly();
  // One cell erased from the table image and drawn again; `count` adds a
  // given to GivenCount.
  void DrawCell(int column, int row, bool count);
  // The halo of the selected cell.
  void EraseSelection();
  void SaveUnderSelection();
  void DrawSelection(bool save);
  // Moves the selection by a navigation key or to (column, row), wrapping.
  void MoveSelection(int key, int column, int row);
  void RedrawSelectedCell();
  void BuildSelectionImages();
  // Where the halo lies in ComposedImage; empty while nothing is saved under it.
  QRect SelectionRect() const { return selectionRect_; }
  const QImage& SelectionImage() const { return selectionImage_; }
  // Only the background is left on the window (no game in progress).
  void ShowBackgroundOnly();

  // What the view seam asks for, on the record as it now stands:
  // a cell changed (its picture and the halo redrawn, nothing else),
  void RedrawCell(int column, int row);
  // the halo moved to (column, row), (-1, -1) for none,
  void ShowSelection(int column, int row);
  // the halo forgotten at a game start.
  void ClearSelectionHalo();

  // The pause screen; ShowPauseScreen returns once the pause has ended
  // (EndPauseScreen, from the pause command or the input filter).
  void ShowPauseScreen();
  void EndPauseScreen();
  bool PauseScreenShown() const { return pauseShown_; }

  // The balloon of acceptable numbers (0..8, ascending) beside a cell; it
  // stays until it is clicked, typed in or loses the focus.
  void ShowValidMovesHint(int column, int row, const std::vector<int>& digits);
  // The main window's balloon control; without one the canvas uses its own.
  void SetHintBalloonControl(C_THintBalloonControl* control) { balloons_ = control; }

  // --- Backgrounds ----------------------------------------------------------------
  TBackgroundSettings Background;
  // Rebuilds BackgroundImage when forced or still empty, then copies it to
  // ComposedImage.
  void BuildBackground(bool force);
  // Paints one kind of background into `picture` for an area of width by
  // height (the customize dialog's previews use it too). A failed picture
  // file or pack picture is reported and falls back for good to the default
  // green.
  void PaintBackground(QImage& picture, int width, int height, int kind, int colour, int fixedColour,
                       const std::string& name);
  // The background of a new game, chosen at random from "Rnd_cfg.dat"
  // (written first when "Rnd_read.dat" is missing).
  void PickRandomBackground();

  // --- Input --------------------------------------------------------------------------
  // The number pop-up, created with the canvas.
  void ShowNumberPopUp(int x, int y);
  void HideNumberPopUp();
  TfrmKNumPopUp& NumberPopUp() { return *popUp_; }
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

  // The pointer handlers (called by Qt's mouse events of the canvas).
  void FormMouseMove(int x, int y);
  void FormMouseDown();
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void FormDblClick();

  // Counters for tests and benchmarks: full redraws and single-cell draws.
  struct TDrawCounters {
    int FullRedraws = 0;
    int CellDraws = 0;
    int ImageSetLoads = 0;
    int BackgroundBuilds = 0;
  };
  const TDrawCounters& DrawCounters() const { return counters_; }
  // The window area shown by the last ShowBoard.
  QRect LastShownRect() const { return lastShown_; }

signals:
  // The pause ended: the pause command is to be released.
  void pauseEnded();
  // The selection moved: the show-valid-moves command is enabled exactly when
  // a cell is selected and it is not a given.
  void selectionChanged(bool validMovesEnabled);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  // One image set cut into pictures, kept so that a size met again is not
  // loaded and cut anew.
  struct TImageSet {
    QImage Table;
    QImage Digits[3][9];
    QImage Marks[9];
  };
  const TImageSet& CutImageSet(const QString& sizeText, const std::string& tableSet, int imageSet);
  void MarkDirty(const QRect& rect);
  void EnsureComposedSize();
  void PauseStep();
  void CoverForPause();
  void LoadCursors();
  void EndPauseFromFilter();
  void FallBackToDefaultGreen();
  QSize BackgroundArea() const;
  void ShowHintBalloon(const QString& title, const QString& text, QPoint screenPoint);

  TSudoku_Interface& game_;
  const TResourceModule& module_;

  std::vector<std::pair<QString, std::unique_ptr<TImageSet>>> imageSets_;
  QString loadedSizeText_;  // the size text of the pictures in use

  QImage tableImage_;
  QImage digitImages_[3][9];
  QImage markImages_[9];

  QImage composedImage_;
  QImage backgroundImage_;
  QImage selectionImage_, selectionWork_, selectionUnder_;
  QRect selectionRect_;
  int haloColumn_ = -1, haloRow_ = -1;  // the cell whose halo is drawn
  QRegion dirty_;  // drawn since the last ShowBoard
  QRect lastShown_;

  QSize recordedSize_;  // invalid: none recorded
  QString backgroundKey_;  // what the last BackgroundImage was painted from

  bool pauseShown_ = false;
  QImage pause1_, pause2_;
  QPoint pause1Pos_, pause2Pos_;
  int pauseX1_ = 0, pauseX2_ = 0;
  bool pauseRight_ = true;
  QEventLoop* pauseLoop_ = nullptr;

  std::unique_ptr<TfrmKNumPopUp> popUp_;
  C_THintBalloonControl* balloons_ = nullptr;
  std::unique_ptr<C_THintBalloonControl> ownBalloons_;
  std::unique_ptr<TEventSoundPlayer> sounds_;
  std::unique_ptr<TBoardInputFilter> pauseFilter_, animationFilter_;
  std::vector<std::pair<int, QCursor>> cursors_;
  int cursorChoice_ = 10;

  TDrawCounters counters_;
};
