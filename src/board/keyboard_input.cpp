/*
 * Translates Qt key codes and modifier flags into the board's key codes and shift flags, keeping
 * no state between calls.
 */
#include "board/keyboard_input.h"

int BoardKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  // Key_1..Key_9 are consecutive, so the offset picks the digit: Key_5 gives base + 4. The keypad
  // flag chooses the pad's base over the main row's.
  if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
    return (modifiers & Qt::KeypadModifier ? kKeyPad1 : kKey1) + (qtKey - Qt::Key_1);
  switch (qtKey) {
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Delete: return kKeyDelete;
    default: return 0;
  }
}

TShiftState BoardShiftState(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = kShiftNone;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftShift;
  if (modifiers & Qt::AltModifier) shift |= kShiftAlt;
  if (modifiers & Qt::ControlModifier) shift |= kShiftCtrl;
  return shift;
}
