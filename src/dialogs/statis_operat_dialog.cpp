/*
 * Draws a bar chart comparing the given players on one game-list level, by win rate, games won or
 * average score. The level list and the three radio buttons all lead to DrawChart. DrawChart asks
 * ComparePlayers for the values, turns them into bars through ComparisonBars and hands them to the
 * chart. The chart is drawn once at the end of construction and again on each change.
 */
#include "dialogs/statis_operat_dialog.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "components/bar_chart.h"

namespace {

constexpr int kWidth = 640, kHeight = 360, kSideWidth = 170;

}  // namespace

TfrmKStatisOperat::TfrmKStatisOperat(QWidget* owner, const TSudoku_Base& game, std::vector<std::string> players,
                                     int level)
    : C_TAdvancedForm(owner), game_(game), players_(std::move(players)) {
  setObjectName(QStringLiteral("frmKStatisOperat"));
  setWindowTitle(QString::fromUtf8("玩家统计"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  chtPlayers = new TBarChart(false, this);
  chtPlayers->setObjectName(QStringLiteral("chtPlayers"));
  // The chart takes the left 440 pixels; side = 640 − 170 − 10 = 460 is where the level list and
  // the value group begin.
  chtPlayers->setGeometry(10, 10, kWidth - kSideWidth - 30, kHeight - 20);
  const int side = kWidth - kSideWidth - 10;

  lstLevels = new QListWidget(this);
  lstLevels->setObjectName(QStringLiteral("lstLevels"));
  lstLevels->setGeometry(side, 10, kSideWidth, 5 * 20 + 6);
  for (size_t i = 0; i < game_.GameList.size(); ++i)
    lstLevels->addItem(QString::fromStdString(GameListName(game_, static_cast<int>(i))));
  // An out-of-range starting level falls back to the first row; an empty game list leaves no row
  // selected.
  if (lstLevels->count() > 0) lstLevels->setCurrentRow(level >= 0 && level < lstLevels->count() ? level : 0);

  grpValues = new QGroupBox(QString::fromUtf8("串列数值      "), this);
  grpValues->setObjectName(QStringLiteral("grpValues"));
  grpValues->setGeometry(side, 126, kSideWidth, 100);
  auto radio = [&](const char* name, const char* caption, int y) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), grpValues);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(10, y, 150, 22);
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      // Switching buttons turns one off and another on, so drawing only on the on signal draws
      // once per switch.
      if (on) DrawChart();
    });
    return button;
  };
  rbWinRate = radio("rbWinRate", "游戏赢率(&W)", 20);
  rbGamesWon = radio("rbGamesWon", "游戏赢数(&N)", 46);
  rbAverageScore = radio("rbAverageScore", "平均得分(&A)  ", 72);
  {
    // The default button is checked with signals blocked, so nothing is drawn before the size is
    // fixed.
    const QSignalBlocker quiet(rbWinRate);
    rbWinRate->setChecked(true);
  }

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnOK->setGeometry(kWidth - 100, kHeight - 37, 90, 27);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  setFixedSize(kWidth, kHeight);
  // The first draw happens here; the level-list signal is connected only afterwards, so setting
  // the starting row above caused no draw.
  DrawChart();
  // A click on a level, or a key in the list, draws that level.
  connect(lstLevels, &QListWidget::currentRowChanged, this, [this](int) { DrawChart(); });
  FormCreated();
}

TComparisonValue TfrmKStatisOperat::Kind() const {
  if (rbGamesWon->isChecked()) return TComparisonValue::GamesWon;
  if (rbAverageScore->isChecked()) return TComparisonValue::AverageScore;
  // Win rate is returned whenever neither of the other two buttons is checked.
  return TComparisonValue::WinRate;
}

void TfrmKStatisOperat::DrawChart() {
  // currentRow is -1 when no row is selected, so level 0 is used instead.
  const int level = std::max(lstLevels->currentRow(), 0);
  std::vector<TBarChart::TBar> bars;
  for (const TComparisonBar& bar : ComparisonBars(ComparePlayers(game_, players_, level, Kind())))
    bars.push_back({QString::fromStdString(bar.Label), static_cast<double>(bar.Value),
                    QColor(bar.Colour.R, bar.Colour.G, bar.Colour.B)});
  chtPlayers->SetBars(bars, true);
}
