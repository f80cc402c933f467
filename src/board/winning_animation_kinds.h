#pragma once
// The six winning animations as resumable scripts: each Advance does one
// piece of the animation's loops (drawing at most one tile) and says whether
// a wait, the handling of messages or the deadline test follows.
#include <memory>

#include "board/winning_animation.h"

// The script of one of the six kinds (index into kAnimationNames); every
// tile goes to `drawTile`. The record and the callback outlive the script.
std::unique_ptr<TAnimationScript> MakeAnimationScript(int kind, TSudoku_Interface& game,
                                                      const TAnimationArea& area,
                                                      const TWinningAnimation::TDrawTile& drawTile);
