#pragma once
// The number pop-up: a small borderless window of two vertical button bars,
// "数字" (numbers, left, bold) and "标记" (pencil marks, right), each with the
// buttons 1 to 9 and a clear button. It opens beside the point that was
// clicked and places its number or mark there. A click elsewhere or Escape
// closes it without placing anything.
#include <QWidget>
#include <functional>

class QToolButton;
class TResourceModule;

class TfrmKNumPopUp : public QWidget {
  Q_OBJECT

public:
  static constexpr int kWidth = 84;

  explicit TfrmKNumPopUp(const TResourceModule& module, QWidget* parent = nullptr);

  // Opens the pop-up for the board point (x, y), its top-left corner at
  // `topLeft` (screen coordinates), moved up so its bottom stays 50 pixels
  // above the bottom of the screen.
  void ShowFor(int x, int y, QPoint topLeft);
  int StoredX() const { return x_; }
  int StoredY() const { return y_; }

  // What a button does once the pop-up is hidden: the move with the stored
  // point, pencil for the "标记" bar, digit 0..8 or -2 to clear.
  std::function<void(bool pencil, int x, int y, int digit)> OnChoice;

  // The buttons, for the keyboard-less and for tests: index 0..8 the numbers
  // 1..9, index 9 the clear button.
  QToolButton* Button(bool pencil, int index) const { return buttons_[pencil ? 1 : 0][index]; }

  void dxBarButton_Numbers_Click(int digit);
  void dxBarButton_Marks_Click(int digit);

protected:
  void closeEvent(QCloseEvent* event) override;
  // While shown, Escape closes the pop-up, placing nothing. The pop-up never
  // takes the keyboard focus, so it watches the keys of the whole program.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Choose(bool pencil, int digit);
  QToolButton* buttons_[2][10] = {};
  int x_ = 0, y_ = 0;
};
