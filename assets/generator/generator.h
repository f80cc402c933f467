#pragma once
// The painters of the generator, one per family of resources. Each adds its
// pictures or sounds to a resource set under their fixed names.
#include <QImage>
#include <QString>
#include <vector>

#include "resource_set.h"

// Tables, digit and mark strips, the halo mask, the pause pictures.
void AddBoardPictures(TResourceSet& set);
// Backgrounds B412 to B426 (JPEG data).
void AddBackgrounds(TResourceSet& set);
// The toolbar and menu icons, the application icon.
void AddToolbarIcons(TResourceSet& set);
// The application icon at `size` pixels, for the desktop's icon theme too.
QImage AppIconImage(int size);
// The twelve board cursors and the six pointer icons of the options.
void AddCursors(TResourceSet& set);
// The event sounds.
void AddSounds(TResourceSet& set);
// Splash, dialog pictures and small marks.
void AddDialogPictures(TResourceSet& set);

// The gp pack "b01.rgf": a few more backgrounds and a table picture; also
// the lines of its lists "b01.dat" and "t01.dat".
void AddPackPictures(TResourceSet& set);
QByteArray PackBackgroundList();
QByteArray PackTableList();

// Board geometry of one cell size, the same numbers the game computes.
struct TBoardSize {
  const char* sizeText;  // "030x030"
  int digit;             // digit picture width and height
  int origin;            // GridOriginX = GridOriginY, the frame margin
  int gap;               // BoxGap
  int markWidth, markHeight;
  int CellPitch() const { return digit + 2; }  // CellWidth = CellHeight
  int TableSide() const { return 2 * origin + 9 * CellPitch() + 10 + 2 * gap; }
  // Left edge of the cell in column (or row) i, from the table's corner.
  int CellStart(int i) const { return origin + 1 + i * (CellPitch() + 1) + (i / 3) * gap; }
};
const std::vector<TBoardSize>& BoardSizes();

// A table picture in a colour scheme of its own (used by the gp pack too).
struct TTableColours {
  QColor frameLight, frameDark, boxLine, cellLine, cellA, cellB;
};
QImage DrawTable(const TBoardSize& size, const TTableColours& colours);
