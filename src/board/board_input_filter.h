#pragma once
// The application-wide input filter of the pause and of the winning
// animations: the next key press or mouse button press anywhere in the
// application is swallowed and handed to a callback that ends the state.
#include <QObject>
#include <functional>

class TBoardInputFilter : public QObject {
  Q_OBJECT

public:
  // `systemKeys`: Alt combinations end the state too (the animations).
  TBoardInputFilter(std::function<void()> onInput, bool systemKeys);
  ~TBoardInputFilter() override;

  // Installs the filter on the application, or takes it away.
  void Install(bool on);
  bool Installed() const { return installed_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::function<void()> onInput_;
  bool systemKeys_;
  bool installed_ = false;
};
