/*
 * Builds the two-bar pop-up and sends every button click through Choose, which hides the window,
 * asks the parent to repaint and passes the stored board point and the digit to OnChoice. ShowFor
 * stores the point before showing, so a later click reports the point the pop-up was opened for.
 * While the pop-up is visible it filters the whole application's events for Escape. The filter is
 * installed in showEvent and removed in hideEvent, so any way of hiding stops the watching. A
 * close only hides, so the same widget is reused.
 */
#include "board/number_popup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/moves.h"
#include "platform/resource_module.h"

namespace {

// The bottom of the pop-up stays this far above the bottom of the screen.
constexpr int kScreenBottomMargin = 50;

}  // namespace

TfrmKNumPopUp::TfrmKNumPopUp(const TResourceModule& module, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmKNumPopUp"));
  // Shown without activation, the pop-up leaves the focus with the board, which is why Escape has
  // to be caught through the application-wide filter.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_StyledBackground);  // the frame of the style sheet below
  // FormCreate: the width is fixed.
  setFixedWidth(kWidth);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(1);
  const QIcon clearIcon = module.Icon(QStringLiteral("DELETE_xp_16x16"));
  for (int bar = 0; bar < 2; ++bar) {
    const bool pencil = bar == 1;
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(pencil ? QStringLiteral("标记") : QStringLiteral("数字"));
    title->setObjectName(QStringLiteral("barTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setBold(!pencil);
    title->setFont(titleFont);
    column->addWidget(title);
    for (int index = 0; index < 10; ++index) {
      auto* button = new QToolButton;
      button->setAutoRaise(true);
      button->setFocusPolicy(Qt::NoFocus);
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      // Index 9 is the clear button and reports kDigitClear. Indexes 0..8 report themselves, one
      // less than the number shown.
      const int digit = index < 9 ? index : kDigitClear;
      if (index < 9) {
        button->setText(QStringLiteral("  %1  ").arg(index + 1));
        QFont font = button->font();
        font.setBold(!pencil);  // the numbers bar is bold
        button->setFont(font);
      } else {
        button->setIcon(clearIcon);
        button->setToolTip(pencil ? QStringLiteral("清除标记") : QStringLiteral("清除数字"));
      }
      button->setObjectName(QStringLiteral("%1%2").arg(pencil ? "btnMark" : "btnNumber").arg(index + 1));
      // The lambda captures pencil and digit by value, so each button keeps its own choice after
      // the loop ends.
      connect(button, &QToolButton::clicked, this, [this, pencil, digit] {
        if (pencil) dxBarButton_Marks_Click(digit);
        else dxBarButton_Numbers_Click(digit);
      });
      buttons_[bar][index] = button;
      column->addWidget(button);
    }
    // The separator is added to the row before the second column, so it sits between the two bars.
    if (bar == 1) {
      auto* line = new QFrame;
      line->setObjectName(QStringLiteral("barSeparator"));
      line->setFixedWidth(1);
      row->addWidget(line);
    }
    row->addLayout(column);
  }
  setStyleSheet(QStringLiteral(
      "TfrmKNumPopUp { background: palette(window); border: 1px solid palette(shadow); }"
      "QLabel#barTitle { background: palette(midlight); border-bottom: 1px solid palette(mid); padding: 2px 0px; }"
      "QFrame#barSeparator { background: palette(mid); }"
      "QToolButton { padding: 1px 0px; min-height: 18px; }"));
  // Gives the widget the height its buttons need. ShowFor repeats this before placing the window.
  adjustSize();
}

void TfrmKNumPopUp::ShowFor(int x, int y, QPoint topLeft) {
  x_ = x;
  y_ = y;
  adjustSize();
  const QScreen* screen = QGuiApplication::screenAt(topLeft);
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Without any screen, the bottom is taken as the pop-up's own bottom, so the clamp below moves
  // it up by the margin.
  const int screenBottom = screen ? screen->geometry().bottom() + 1 : topLeft.y() + height();
  // Example: screen bottom 1080, height 300, top 900. Since 1200 > 1030, the top becomes 730.
  if (topLeft.y() + height() > screenBottom - kScreenBottomMargin)
    topLeft.setY(screenBottom - kScreenBottomMargin - height());
  move(topLeft);
  show();
}

void TfrmKNumPopUp::Choose(bool pencil, int digit) {
  // Hiding comes before the callback, so the move runs with the pop-up already gone.
  hide();
  if (parentWidget()) parentWidget()->update();
  if (OnChoice) OnChoice(pencil, x_, y_, digit);
}

void TfrmKNumPopUp::dxBarButton_Numbers_Click(int digit) { Choose(false, digit); }

void TfrmKNumPopUp::dxBarButton_Marks_Click(int digit) { Choose(true, digit); }

void TfrmKNumPopUp::closeEvent(QCloseEvent* event) {
  // FormClose: only hidden, the pop-up lives as long as the board.
  event->ignore();
  hide();
  if (parentWidget()) parentWidget()->update();
}

void TfrmKNumPopUp::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  qApp->installEventFilter(this);
}

void TfrmKNumPopUp::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  QWidget::hideEvent(event);
}

bool TfrmKNumPopUp::eventFilter(QObject* watched, QEvent* event) {
  // A modal window above the board (a message) keeps its own Escape.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      isVisible() && !QApplication::activeModalWidget()) {
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
