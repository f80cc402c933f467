#pragma once
// The painting rules of the board's background that need no game: Windows
// colour values, the rounded MulDiv, the 256-band vertical fade and the fit
// rule of background pictures.
#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

// Default green of the board and of the pause screen (red 0, green 128, blue 0).
inline constexpr int kDefaultGreenColour = 0x008000;

// x * y / z rounded to the nearest integer, halves away from zero; -1 when z is 0.
int MulDiv(int x, int y, int z);

// A Windows colour value (red in the low byte, then green, then blue) as a
// QColor; a negative value, a system colour, becomes the default green.
QColor WindowsColour(int value);

// The fade: the rectangle [left, right) x [top, bottom) cut into 256 bands
// counted from the bottom; band k runs from bottom - MulDiv(k + 1, Ht, 256) to
// bottom - MulDiv(k, Ht, 256) (the last one up to the top), and each channel
// is bottom + MulDiv(k, top - bottom, 256).
void PaintVerticalGradient(QPainter& painter, const QRect& rectangle, const QColor& topColour,
                           const QColor& bottomColour);

// Below 512 by 384 the picture is tiled over the area w by h (along the top
// while the next x is at most w, then that band down while the next y is at
// most h) into `target`; otherwise `target` becomes the picture resampled to
// exactly w by h with the B-spline filter of radius 2.
void FitPicture(QImage& target, const QImage& picture, int w, int h);

// True when the display shows more than 256 colours.
bool DisplayHasManyColours();
