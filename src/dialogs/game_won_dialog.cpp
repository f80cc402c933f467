/*
 * Builds the game-won dialog's fixed layout in code and fills it from the stored record of the
 * current player and level. Execute shows the counts and runs the modal loop. A tool button only
 * records its step in pending_ and closes the dialog, and Execute carries the step out after exec
 * returns, running the loop again when a select-game command leaves no game in progress. The
 * statistics button differs: its command runs while the dialog is open, and FinishDialog closes
 * the dialog when that command started a game. The free functions turn won and lost counts into
 * tenth-rounded percentages and labels.
 */
#include "dialogs/game_won_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "components/pie_chart.h"
#include "dialogs/dialog_chain.h"
#include "platform/resource_module.h"
#include "session/game_session.h"
#include "shared/game_view.h"
#include "statistics/level_record.h"
#include "statistics/progression.h"
#include "storage/text_util.h"

namespace {

// A value formatted "000.0" and read back: rounded to one decimal.
double RoundedToTenths(double value) {
  char text[32];
  // Prints with width 5, zero padding and one decimal, so 33.2999 becomes "033.3"; strtod reads
  // that back as 33.3, the value a one-decimal label would show.
  std::snprintf(text, sizeof text, "%05.1f", value);
  return std::strtod(text, nullptr);
}

// The toolbar picture of a command: the large one, else the small one.
QIcon ToolbarIcon(const TResourceModule& module, const char* stem) {
  // Tries the stem's 24x24 icon first; only when it is missing is the 16x16 image loaded and
  // scaled up with its aspect kept, so the button shows a 24-pixel picture when either one exists.
  QIcon icon = module.Icon(QString::fromLatin1(stem) + QStringLiteral("xp_24x24"));
  if (icon.isNull()) {
    const QImage small = module.Image(QString::fromLatin1(stem) + QStringLiteral("xp_16x16"), TResourceKind::Icon);
    if (!small.isNull())
      icon = QIcon(QPixmap::fromImage(small.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }
  return icon;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& at,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(at);
  label->setAlignment(align);
  return label;
}

}  // namespace

TWonLostPercents WonLostPercents(long long won, long long lost) {
  TWonLostPercents percents;
  if (won + lost <= 0) return percents;  // no games: both 0, labels empty
  // The won value is whatever WonPercentText prints, read back as a number; a text strtod cannot
  // read gives 0.
  percents.Won = std::strtod(WonPercentText(won, lost).c_str(), nullptr);
  // Lost comes from the won value, not from the counts, so the two add up to 100: with the won
  // text "66.7", 100 - 66.7 is 33.3000... in binary and rounds to 33.3.
  percents.Lost = RoundedToTenths(100.0 - percents.Won);
  return percents;
}

QString PercentText(double percent) {
  // Works in whole tenths: 66.7 gives 667, printed as 66 and then ".7"; 100 gives 1000 with
  // remainder 0, so no decimal part is added.
  const long long tenths = std::llround(percent * 10.0);
  QString value = QString::number(tenths / 10);
  if (tenths % 10 != 0) value += QLatin1Char('.') + QString::number(std::llabs(tenths % 10));
  return value;
}

QString PercentLabel(double percent) { return QStringLiteral("(") + PercentText(percent) + QStringLiteral("%)"); }

TfrmKGameWon::TfrmKGameWon(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module)
    : C_TAdvancedForm(owner), game_(game) {
  setObjectName(QStringLiteral("frmKGameWon"));
  setWindowTitle(QString::fromUtf8("赢得游戏"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetCentredOnScreen(true);
  constexpr int kWidth = 372;

  // The tool bar of the next steps, with the main window's pictures.
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ToolBar1->setIconSize(QSize(24, 24));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setGeometry(6, 6, kWidth - 12, 58);
  ToolBar1->setStyleSheet(QStringLiteral("QToolBar { border: none; background: transparent; spacing: 4px; }"
                                         "QToolButton { min-width: 64px; padding: 3px 6px; }"));
  // Each button is parented to the toolbar, added to it as a widget, and takes its picture from
  // the module by stem; the lambda holds module by reference and is used only during construction.
  auto addButton = [&](const char* name, const char* caption, const char* hint, const char* stem) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    button->setToolTip(QString::fromUtf8(hint));
    button->setIcon(ToolbarIcon(module, stem));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    ToolBar1->addWidget(button);
    return button;
  };
  tbNew = addButton("tbNew", "新建", "开始新的游戏  ", "NEW_");
  ToolBar1->addSeparator();
  tbRestart = addButton("tbRestart", "重新开始", "重新开始当前游戏      ", "RESTART_");
  ToolBar1->addSeparator();
  tbSelect = addButton("tbSelect", "选择", "选择游戏编号      ", "SELECT_");
  ToolBar1->addSeparator();
  tbStatistics = addButton("tbStatistics", "统计", "统计      ", "STATS_");
  tbSelect->setEnabled(false);      // until the select-game-number command is given
  tbStatistics->setEnabled(false);  // until the statistics command is given
  connect(tbNew, &QToolButton::clicked, this, &TfrmKGameWon::tbNewClick);
  connect(tbRestart, &QToolButton::clicked, this, &TfrmKGameWon::tbRestartClick);
  connect(tbSelect, &QToolButton::clicked, this, &TfrmKGameWon::tbSelectClick);
  connect(tbStatistics, &QToolButton::clicked, this, &TfrmKGameWon::tbStatisticsClick);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(6, 66, kWidth - 12, 2);

  // The group of the counts.
  grpTotal = new QGroupBox(this);
  grpTotal->setObjectName(QStringLiteral("grpTotal"));
  grpTotal->setGeometry(10, 76, kWidth - 20, 150);

  pieWon = new C_TPieChart(grpTotal);
  pieWon->setObjectName(QStringLiteral("pieWon"));
  pieWon->SetWinColours();
  pieWon->SetMaximum(100);
  pieWon->SetDepth(12);
  pieWon->setGeometry(16, 28, 130, 100);

  // The no-values picture takes the pie's place: its rectangle covers the pie's, and ShowCounts
  // shows exactly one of the two.
  imgNoValues = new QLabel(grpTotal);
  imgNoValues->setObjectName(QStringLiteral("imgNoValues"));
  imgNoValues->setAlignment(Qt::AlignCenter);
  imgNoValues->setGeometry(6, 22, 150, 120);
  const QImage noValues = module.Image(QStringLiteral("NO_VALUES"), TResourceKind::Bitmap);
  if (!noValues.isNull()) imgNoValues->setPixmap(QPixmap::fromImage(noValues));
  imgNoValues->hide();

  constexpr int kLabelX = 170, kCountX = 218, kPercentX = 266, kRowY = 36, kRowStep = 30;
  lblWon = MakeLabel(grpTotal, "lblWon", QString(), QRect(kLabelX, kRowY, 46, 20));
  lblLost = MakeLabel(grpTotal, "lblLost", QString(), QRect(kLabelX, kRowY + kRowStep, 46, 20));
  lblTotal = MakeLabel(grpTotal, "lblTotal", QString(), QRect(kLabelX, kRowY + 2 * kRowStep, 46, 20));
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  lblWonCount = MakeLabel(grpTotal, "lblWonCount", QString(), QRect(kCountX, kRowY, 40, 20), right);
  lblLostCount = MakeLabel(grpTotal, "lblLostCount", QString(), QRect(kCountX, kRowY + kRowStep, 40, 20), right);
  lblTotalCount =
      MakeLabel(grpTotal, "lblTotalCount", QString(), QRect(kCountX, kRowY + 2 * kRowStep, 40, 20), right);
  lblWonPercent = MakeLabel(grpTotal, "lblWonPercent", QString(), QRect(kPercentX, kRowY, 70, 20));
  lblLostPercent = MakeLabel(grpTotal, "lblLostPercent", QString(), QRect(kPercentX, kRowY + kRowStep, 70, 20));
  lblTotalPercent = MakeLabel(grpTotal, "lblTotalPercent", QStringLiteral("(100%)"),
                              QRect(kPercentX, kRowY + 2 * kRowStep, 70, 20));
  auto* sum = new QFrame(grpTotal);
  sum->setFrameShape(QFrame::HLine);
  sum->setFrameShadow(QFrame::Sunken);
  // The summing rule sits 6 pixels above the total row (36 + 60 - 6 = 90) and runs from the
  // caption column to 50 pixels past the percentage column, 266 + 50 - 170 = 146 wide.
  sum->setGeometry(kLabelX, kRowY + 2 * kRowStep - 6, kPercentX + 50 - kLabelX, 2);
  lblTotal->setFont(DesignFont(true));
  lblTotalCount->setFont(DesignFont(true));

  btnClose = new QPushButton(QString::fromUtf8("关闭"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  btnClose->setGeometry(kWidth - 10 - 90, 236, 90, 27);
  // Close rejects with pending_ left at None, so Execute's loop ends without starting anything.
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

  setFixedSize(kWidth, 274);
  FormCreated();
}

void TfrmKGameWon::SetSelectGameCommand(std::function<void()> command) {
  selectGame_ = std::move(command);
  // An empty function disables the button, and the click handler checks it again before calling
  // it.
  tbSelect->setEnabled(static_cast<bool>(selectGame_));
}

void TfrmKGameWon::SetStatisticsCommand(std::function<void()> command) {
  statistics_ = std::move(command);
  tbStatistics->setEnabled(static_cast<bool>(statistics_));
}

// An empty pixmap when the NO_VALUES bitmap was not found, since nothing was set on the label
// then.
QPixmap TfrmKGameWon::NoValuesPicture() const { return imgNoValues->pixmap(); }

void TfrmKGameWon::ShowCounts() {
  const int level = game_.GameIndex;
  grpTotal->setTitle(QStringLiteral("Total [") + QString::fromStdString(TrimRight(GameListName(game_, level))) +
                     QStringLiteral("]"));
  // The counts are read from the stored record on each call, so changes made by the statistics
  // command appear when it is called again.
  const TLevelStatistics stats = ReadLevelRecord(game_, level, game_.PlayerName);
  const long long won = stats.Record.Won, lost = stats.Record.Lost;
  lblWon->setText(QStringLiteral("Won:"));
  lblLost->setText(QStringLiteral("Lost:"));
  lblTotal->setText(QStringLiteral("Total:"));
  lblWonCount->setText(QString::number(won));
  lblLostCount->setText(QString::number(lost));
  lblTotalCount->setText(QString::number(won + lost));

  const TWonLostPercents percents = WonLostPercents(won, lost);
  // With games counted, Lost is 100 minus Won, so both are zero only in the no-games case.
  const bool noValues = percents.Won == 0 && percents.Lost == 0;
  pieWon->setVisible(!noValues);
  imgNoValues->setVisible(noValues);
  if (noValues) {
    lblWonPercent->clear();
    lblLostPercent->clear();
  } else {
    lblWonPercent->setText(PercentLabel(percents.Won));
    lblLostPercent->setText(PercentLabel(percents.Lost));
    // The pie takes an integer out of 100, so the won percentage is truncated: 66.7 draws as 66.
    pieWon->SetValue(static_cast<int>(percents.Won));
  }
}

void TfrmKGameWon::Execute() {
  // The counts are filled once before the loop; a dialog reopened after a selection that chose
  // nothing shows the same values.
  ShowCounts();
  for (;;) {
    // Reset before each run so that Close, Esc or the frame's close, which set nothing, leave
    // None.
    pending_ = TPending::None;
    exec();  // the buttons close the dialog before their action runs
    bool again = false;
    switch (pending_) {
      case TPending::None:
        break;
      case TPending::NewGame:
        StartGame(game_, kStartNewGame, game_.GameIndex, std::string(), false, game_.PlayerName);
        break;
      case TPending::Restart:
        RestartGame(game_, true);
        break;
      case TPending::Select:
        if (selectGame_) selectGame_();
        again = !game_.Playing;  // nothing chosen: the dialog comes back
        break;
    }
    if (!again) break;
  }
  // Reached after any exit that leaves no game running, such as Close, so the board behind the
  // dialog is shown and repainted.
  if (!game_.Playing) {
    TGameView& view = game_.View();
    view.ShowBoard();
    view.RepaintWindow();
  }
}

void TfrmKGameWon::tbNewClick() {
  pending_ = TPending::NewGame;
  // accept() ends exec first; Execute then starts the game with the dialog already closed.
  accept();
}

void TfrmKGameWon::tbRestartClick() {
  pending_ = TPending::Restart;
  accept();
}

void TfrmKGameWon::tbSelectClick() {
  if (!selectGame_) return;
  pending_ = TPending::Select;
  accept();
}

void TfrmKGameWon::tbStatisticsClick() {
  if (!statistics_) return;
  // Runs while this dialog's modal loop is still active, unlike the actions of the other buttons.
  statistics_();
  if (game_.Playing) {
    // A game was started from the statistics: this dialog closes too.
    FinishDialog(this, QDialog::Accepted);
    return;
  }
  ShowCounts();  // values may have been cleared
}
