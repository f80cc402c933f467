#include "board/board_input_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TBoardInputFilter::TBoardInputFilter(std::function<void()> onInput, bool systemKeys)
    : onInput_(std::move(onInput)), systemKeys_(systemKeys) {}

TBoardInputFilter::~TBoardInputFilter() { Install(false); }

void TBoardInputFilter::Install(bool on) {
  if (on == installed_ || !QCoreApplication::instance()) return;
  if (on) QCoreApplication::instance()->installEventFilter(this);
  else QCoreApplication::instance()->removeEventFilter(this);
  installed_ = on;
}

bool TBoardInputFilter::eventFilter(QObject* watched, QEvent* event) {
  bool ends = false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Claimed, so no menu shortcut fires: the key press that follows ends the state.
      if (systemKeys_ || !(static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)) {
        event->accept();
        return true;
      }
      return QObject::eventFilter(watched, event);
    case QEvent::KeyPress: {
      // Alt combinations reach the menus; only the animations take them.
      const auto* key = static_cast<QKeyEvent*>(event);
      ends = systemKeys_ || !(key->modifiers() & Qt::AltModifier);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const Qt::MouseButton button = mouse->button();
      ends = button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
      if (event->type() == QEvent::NonClientAreaMouseButtonPress) ends = button == Qt::LeftButton;
      break;
    }
    default:
      break;
  }
  if (!ends) return QObject::eventFilter(watched, event);
  // Every widget up the chain sees the same event; the state ends once.
  Install(false);
  if (onInput_) onInput_();
  return true;
}
