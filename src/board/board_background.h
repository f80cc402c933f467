#pragma once
// The background of the board: its settings as the preferences keep them,
// the picture built from them for the window, the painting of each kind with
// its fall-backs, and the random choice of a new game.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "engine/sudoku_class.h"

class TResourceModule;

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

// The area the background covers for a canvas of this size on this screen:
// the canvas itself, but during start-up, before the window is laid out, the
// client size it had when it closed (unless the screen has changed since).
QSize BackgroundArea(QSize canvasSize, QSize screenSize, int availableHeight);

class TBoardBackground {
public:
  // The record (its RandomBackground switch) and the module outlive it.
  TBoardBackground(const TSudoku_Interface& game, const TResourceModule& module);

  TBackgroundSettings Settings;
  const QImage& Image() const { return image_; }
  // The part of Image painted for the area it was last built for; beyond it
  // Image holds nothing of the background.
  QRect PaintedRect() const { return QRect(QPoint(0, 0), area_) & image_.rect(); }
  // How many times Image was painted anew.
  int Builds() const { return builds_; }

  // Paints Image for an area of this size (at least the screen's size) when
  // forced or still empty. The same size and choice paint the same picture:
  // a forced rebuild that would change nothing keeps the picture it has.
  void Build(QSize area, QSize screenSize, bool force);
  // Paints one kind of background into `picture` for an area of width by
  // height (the customize dialog's previews use it too). A failed picture
  // file or pack picture is reported and falls back for good to the default
  // green.
  void Paint(QImage& picture, int width, int height, int kind, int colour, int fixedColour,
             const std::string& name);
  // The settings of a new game's background, chosen at random from
  // "Rnd_cfg.dat" (written first when "Rnd_read.dat" is missing) while the
  // record's RandomBackground holds; the caller builds the picture.
  void PickRandom();

private:
  void FallBackToDefaultGreen();

  const TSudoku_Interface& game_;
  const TResourceModule& module_;
  QImage image_;
  QString key_;  // what the last Image was painted from
  QSize area_;   // the area the last Image was painted for
  int builds_ = 0;
};
