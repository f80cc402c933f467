/*
 * Builds the statistics dialog by hand: level and player boxes, a progression switch, a three-page
 * tab widget and the common buttons, then wires the controls to lambdas or member slots. Page "游戏"
 * is refilled at once whenever the level, the player or the data change. Pages "全部" and "列表" are
 * only marked stale, and PageChanged refills them when their tab is current, so their work waits
 * for their first showing. Each sub-dialog is modal and gets the level and player chosen at click
 * time. Starting a game, from the list page or from the game log, sets gameStarted_ and finishes
 * the dialog, and ShowStatisticsDialog reports that to its caller.
 */
#include "dialogs/statistics_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

#include "components/progression_chart.h"
#include "components/won_lost_box.h"
#include "dialogs/clear_values_dialog.h"
#include "dialogs/dialog_chain.h"
#include "dialogs/game_won_dialog.h"
#include "dialogs/hi_score_dialog.h"
#include "dialogs/stat_sequences_dialog.h"
#include "dialogs/stat_session_dialog.h"
#include "dialogs/stat_won_rate_dialog.h"
#include "dialogs/statis_log_dialog.h"
#include "dialogs/statis_operat_dialog.h"
#include "dialogs/statis_progression_dialog.h"
#include "platform/resource_module.h"
#include "session/game_session.h"
#include "statistics/level_record.h"
#include "statistics/level_summary.h"
#include "statistics/stat_files.h"
#include "storage/players.h"
#include "storage/preferences.h"

namespace {

// The fixed dialog size; the bottom buttons sit at kHeight - 38 and the tab widget is kWidth - 20
// wide, so changing these moves both.
constexpr int kWidth = 560, kHeight = 446;
// Item data role on each list row's column-0 cell. It holds the level number, so btnPlayThisClick
// starts the right level even when the filter has dropped rows and row indices no longer match
// levels.
constexpr int kListLevelRole = Qt::UserRole;  // the level of a list row

// Every button is created with autoDefault off, so Enter goes to the one button made default
// (btnOK) rather than to whichever button has focus.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const QRect& at) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(at);
  button->setAutoDefault(false);
  return button;
}

// Cells are enabled and selectable but lack the editable flag, so they stay read-only. Numbers are
// right-aligned and names left-aligned.
QTableWidgetItem* Cell(const QString& text, bool right) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return item;
}

// The progression group of a page: the chart and its "缩放..." button.
QGroupBox* MakeProgressionGroup(QWidget* page, const char* name, const char* title, TProgressionChart*& chart,
                                QPushButton*& zoom, const char* zoomName) {
  auto* group = new QGroupBox(QString::fromUtf8(title), page);
  group->setObjectName(QString::fromLatin1(name));
  group->setGeometry(8, 146, 516, 168);
  // The new chart and zoom button are handed back through the reference parameters, which lets one
  // helper fill both chtProgression/btnZoom and chtAllProgression/btnAllZoom. Panning is on for
  // both charts.
  chart = new TProgressionChart(group);
  chart->setGeometry(8, 20, 410, 140);
  chart->SetPanning(true);
  zoom = MakeButton(group, zoomName, "缩放...", QRect(426, 133, 82, 27));
  return group;
}

}  // namespace

TfrmKStatistics::TfrmKStatistics(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module,
                                 TGameQuestions& questions)
    : C_TAdvancedForm(owner), game_(game), module_(module), questions_(questions) {
  setObjectName(QStringLiteral("frmKStatistics"));
  setWindowTitle(QString::fromUtf8("统计"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetCentredOnScreen(true);
  EnsureStatisticsFiles(game_);
  // One pixmap from the resource module is shared by both won/lost boxes.
  const QImage noValuesImage = module_.Image(QStringLiteral("NO_VALUES"), TResourceKind::Bitmap);
  const QPixmap noValues = QPixmap::fromImage(noValuesImage);

  // The choices: level, player, progression.
  auto* lblLevels = new QLabel(QString::fromUtf8("游戏"), this);
  lblLevels->setGeometry(10, 12, 34, 20);
  cmbLevels = new QComboBox(this);
  cmbLevels->setObjectName(QStringLiteral("cmbLevels"));
  cmbLevels->setGeometry(44, 10, 170, 24);
  lblLevels->setBuddy(cmbLevels);
  // One item per GameList entry, in order, so a combo index is the level number that ChosenLevel
  // returns.
  for (size_t i = 0; i < game_.GameList.size(); ++i)
    cmbLevels->addItem(QString::fromStdString(GameListName(game_, static_cast<int>(i))));
  const int level = game_.GameIndex;
  // A GameIndex outside the list, for example -1, falls back to the first level.
  cmbLevels->setCurrentIndex(level >= 0 && level < cmbLevels->count() ? level : 0);

  auto* lblPlayers = new QLabel(QString::fromUtf8("玩家"), this);
  lblPlayers->setGeometry(226, 12, 34, 20);
  cmbPlayers = new QComboBox(this);
  cmbPlayers->setObjectName(QStringLiteral("cmbPlayers"));
  cmbPlayers->setGeometry(260, 10, 170, 24);
  lblPlayers->setBuddy(cmbPlayers);
  for (const std::string& player : SortedPlayerNames(Preferences())) cmbPlayers->addItem(QString::fromStdString(player));
  // The game's current player may be missing from the saved names. A non-empty name is then
  // appended as the last row so it can still be chosen. An empty name that is not found leaves
  // playerRow at -1, and max turns that into row 0.
  int playerRow = cmbPlayers->findText(QString::fromStdString(game_.PlayerName), Qt::MatchExactly);
  if (playerRow < 0 && !game_.PlayerName.empty()) {
    cmbPlayers->addItem(QString::fromStdString(game_.PlayerName));
    playerRow = cmbPlayers->count() - 1;
  }
  cmbPlayers->setCurrentIndex(std::max(playerRow, 0));

  chkShowProgression = new QCheckBox(QString::fromUtf8("显示级数"), this);
  chkShowProgression->setObjectName(QStringLiteral("chkShowProgression"));
  chkShowProgression->setGeometry(446, 12, 104, 20);
  // Read from the preferences here and written back by the destructor.
  chkShowProgression->setChecked(Preferences().Read(Pref::Show_Stat_Progression));

  pgcStatistics = new QTabWidget(this);
  pgcStatistics->setObjectName(QStringLiteral("pgcStatistics"));
  pgcStatistics->setGeometry(10, 44, kWidth - 20, 350);

  // Page "游戏".
  auto* tsGame = new QWidget;
  tsGame->setObjectName(QStringLiteral("tsGame"));
  grpWonLost = new TWonLostBox(QString::fromUtf8("赢/ 输 "), noValues, tsGame);
  grpWonLost->setObjectName(QStringLiteral("grpWonLost"));
  grpWonLost->move(8, 8);
  btnSession = MakeButton(tsGame, "btnSession", "会期(&S)...", QRect(350, 16, 170, 27));
  btnSequences = MakeButton(tsGame, "btnSequences", "列队(&Q)...", QRect(350, 50, 170, 27));
  btnPlayedList = MakeButton(tsGame, "btnPlayedList", "已玩列表...", QRect(350, 84, 170, 27));
  grpProgression = MakeProgressionGroup(tsGame, "grpProgression", " 级数赢率  ", chtProgression, btnZoom, "btnZoom");
  pgcStatistics->addTab(tsGame, QString::fromUtf8("游戏"));

  // Page "全部".
  auto* tsAll = new QWidget;
  tsAll->setObjectName(QStringLiteral("tsAll"));
  grpAllWonLost = new TWonLostBox(QString::fromUtf8("合计已玩游戏- 赢/ 输"), noValues, tsAll);
  grpAllWonLost->setObjectName(QStringLiteral("grpAllWonLost"));
  grpAllWonLost->move(8, 8);
  btnLog = MakeButton(tsAll, "btnLog", "记录(&L)", QRect(350, 16, 170, 27));
  grpAllProgression =
      MakeProgressionGroup(tsAll, "grpAllProgression", "合计已玩游戏- 级数赢率", chtAllProgression, btnAllZoom, "btnAllZoom");
  pgcStatistics->addTab(tsAll, QString::fromUtf8("全部"));

  // Page "列表".
  auto* tsList = new QWidget;
  tsList->setObjectName(QStringLiteral("tsList"));
  grdLevels = new QTableWidget(0, kStatisticsListColumns, tsList);
  grdLevels->setObjectName(QStringLiteral("grdLevels"));
  grdLevels->setGeometry(8, 8, 330, 306);
  grdLevels->setHorizontalHeaderLabels({QStringLiteral("Game"), QStringLiteral("Won"), QStringLiteral("Lost"),
                                        QStringLiteral("%Won")});
  grdLevels->verticalHeader()->hide();
  grdLevels->verticalHeader()->setDefaultSectionSize(18);
  grdLevels->horizontalHeader()->setSectionsClickable(false);
  grdLevels->horizontalHeader()->setHighlightSections(false);
  grdLevels->setColumnWidth(0, 140);
  for (int c = 1; c < kStatisticsListColumns; ++c) grdLevels->setColumnWidth(c, 58);
  grdLevels->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdLevels->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdLevels->setSelectionMode(QAbstractItemView::SingleSelection);
  grpShow = new QGroupBox(QString::fromUtf8("显示: "), tsList);
  grpShow->setObjectName(QStringLiteral("grpShow"));
  grpShow->setGeometry(350, 8, 170, 130);
  // Each radio button refills the list only on toggled(true). Switching from one filter to another
  // emits toggled twice, and the false half is ignored, so the list is filled once.
  auto radio = [&](const char* name, const char* caption, int y) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), grpShow);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(12, y, 150, 22);
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (on) FillListPage();
    });
    return button;
  };
  rbAllLevels = radio("rbAllLevels", "全部游戏 ", 22);
  rbWon = radio("rbWon", "赢得 ", 48);
  rbNotWon = radio("rbNotWon", "未赢得   ", 74);
  rbNotPlayed = radio("rbNotPlayed", "游戏未完", 100);
  {
    // Blocked so that this first check does not fill the list before its page is shown. listStale_
    // is still true, so PageChanged fills the list later.
    const QSignalBlocker quiet(rbAllLevels);
    rbAllLevels->setChecked(true);
  }
  btnPlayThis = MakeButton(tsList, "btnPlayThis", "玩这个游戏(&P)", QRect(350, 150, 170, 27));
  btnWonRate = MakeButton(tsList, "btnWonRate", " 赢率... ", QRect(350, 184, 170, 27));
  pgcStatistics->addTab(tsList, QString::fromUtf8("列表"));

  // Common buttons.
  btnHiScores = MakeButton(this, "btnHiScores", " 高分榜(&H)...", QRect(10, kHeight - 38, 130, 27));
  btnPlayers = MakeButton(this, "btnPlayers", " 玩家(&Y)...", QRect(150, kHeight - 38, 110, 27));
  btnOK = MakeButton(this, "btnOK", "确定", QRect(kWidth - 100, kHeight - 38, 90, 27));
  btnOK->setDefault(true);

  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  mnuClearValues = mnuPopup->addAction(QString::fromUtf8("清除数据..."));
  mnuClearValues->setObjectName(QStringLiteral("mnuClearValues"));
  // After clearing, the game page is refilled at once and the other two pages are marked stale.
  // PageChanged then refills whichever of them is current.
  connect(mnuClearValues, &QAction::triggered, this, [this] {
    ShowClearValuesDialog(this, game_);
    FillGamePage();
    allStale_ = listStale_ = true;
    PageChanged();
  });
  // Right-clicking the dialog or any of the three pages opens the same menu.
  for (QWidget* w : {static_cast<QWidget*>(this), tsGame, tsAll, tsList}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the coordinates of the widget that asked, so that widget maps it to the
    // screen.
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { mnuPopup->popup(w->mapToGlobal(at)); });
  }

  setFixedSize(kWidth, kHeight);

  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnHiScores, &QPushButton::clicked, this, &TfrmKStatistics::btnHiScoresClick);
  connect(btnPlayThis, &QPushButton::clicked, this, &TfrmKStatistics::btnPlayThisClick);
  // Sub-dialogs are modal and read the chosen level and player at click time, not at construction.
  connect(btnSession, &QPushButton::clicked, this, [this] {
    TfrmKStatSession(this, game_, module_, ChosenLevel(), ChosenPlayer()).exec();
  });
  connect(btnSequences, &QPushButton::clicked, this, [this] {
    TfrmKStatSequences(this, game_, ChosenLevel(), ChosenPlayer()).exec();
  });
  connect(btnPlayedList, &QPushButton::clicked, this,
          [this] { OpenGameLog(ChosenPlayer(), ChosenLevel()); });
  // nullopt for both player and level gives the unfiltered log.
  connect(btnLog, &QPushButton::clicked, this, [this] { OpenGameLog(std::nullopt, std::nullopt); });
  // Each zoom passes the progression its small chart last showed, so the enlarged chart opens on
  // the same months. The "全部" chart passes nullopt as the level.
  connect(btnZoom, &QPushButton::clicked, this, [this] { OpenZoom(ChosenLevel(), gameProgression_); });
  connect(btnAllZoom, &QPushButton::clicked, this, [this] { OpenZoom(std::nullopt, allProgression_); });
  connect(btnPlayers, &QPushButton::clicked, this, [this] {
    TfrmKStatisOperat(this, game_, ReadPlayers(Preferences()), ChosenLevel()).exec();
  });
  connect(btnWonRate, &QPushButton::clicked, this, [this] { TfrmKStatTotWon(this, game_, ChosenPlayer()).exec(); });
  // A level change refills only page "游戏". The other pages are read by player alone and do not
  // depend on the level.
  connect(cmbLevels, &QComboBox::currentIndexChanged, this, [this] { FillGamePage(); });
  connect(cmbPlayers, &QComboBox::currentIndexChanged, this, &TfrmKStatistics::PlayerChanged);
  connect(pgcStatistics, &QTabWidget::currentChanged, this, &TfrmKStatistics::PageChanged);
  connect(chkShowProgression, &QCheckBox::toggled, this, &TfrmKStatistics::ShowProgressionToggled);

  // When the saved preference is off, the charts start hidden and the zoom buttons disabled;
  // ShowProgressionToggled keeps them in step afterwards.
  if (!chkShowProgression->isChecked()) {
    for (TProgressionChart* chart : {chtProgression, chtAllProgression}) chart->hide();
    btnZoom->setEnabled(false);
    btnAllZoom->setEnabled(false);
  }
  // Only page "游戏" is filled now. "全部" and "列表" start stale and wait for PageChanged.
  FillGamePage();
  FormCreated();
}

TfrmKStatistics::~TfrmKStatistics() {
  TPreferences prefs = Preferences();
  prefs.Write(Pref::Show_Stat_Progression, chkShowProgression->isChecked());
}

// An empty level box gives currentIndex -1, which is clamped to level 0.
int TfrmKStatistics::ChosenLevel() const { return std::max(cmbLevels->currentIndex(), 0); }

// Empty when the player box has no rows.
std::string TfrmKStatistics::ChosenPlayer() const { return cmbPlayers->currentText().toStdString(); }

void TfrmKStatistics::FillGamePage() {
  const int level = ChosenLevel();
  const std::string player = ChosenPlayer();
  const TLevelStatistics stats = ReadLevelRecord(game_, level, player);
  grpWonLost->ShowCounts(stats.Record.Won, stats.Record.Lost);
  // With the switch off the chart is not redrawn, and gameProgression_ keeps its last value while
  // the zoom button is disabled.
  if (chkShowProgression->isChecked())
    gameProgression_ = chtProgression->ShowProgression(player, level, kFittedProgressionPoints);
  // The title follows the chosen level's name, as " 游戏统计  [" + name + "]".
  setWindowTitle(QString::fromUtf8(" 游戏统计  [") + cmbLevels->currentText() + QStringLiteral("]"));
}

void TfrmKStatistics::FillAllPage() {
  // Cleared first, so the page counts as filled even when the early return below is taken.
  allStale_ = false;
  const std::string player = ChosenPlayer();
  const auto levels = ReadLevelSummaries(game_, player);
  if (!levels) {  // no "Stat.dat": the page stays empty
    grpAllWonLost->Clear();
    // An empty progression blanks the chart, but allProgression_ is left as it was.
    chtAllProgression->ShowPoints(TProgression());
    return;
  }
  const TWonLost sum = SumWonLost(*levels);
  grpAllWonLost->ShowCounts(sum.Won, sum.Lost);
  if (chkShowProgression->isChecked())
    allProgression_ = chtAllProgression->ShowProgression(player, std::nullopt, kFittedProgressionPoints);
}

void TfrmKStatistics::FillListPage() {
  listStale_ = false;
  // Rows are rebuilt from scratch on every fill.
  grdLevels->setRowCount(0);
  // AllLevels unless one of the other three radio buttons is checked.
  TLevelFilter filter = TLevelFilter::AllLevels;
  if (rbWon->isChecked()) filter = TLevelFilter::Won;
  else if (rbNotWon->isChecked()) filter = TLevelFilter::NotWon;
  else if (rbNotPlayed->isChecked()) filter = TLevelFilter::NotPlayed;
  // With no summaries the grid stays empty, and btnPlayThis is disabled below.
  if (const auto levels = ReadLevelSummaries(game_, ChosenPlayer())) {
    for (const TLevelSummary& level : *levels) {
      if (!LevelPasses(level.Record, filter)) continue;
      const int row = grdLevels->rowCount();
      grdLevels->insertRow(row);
      const TLevelRecord& r = level.Record;
      QTableWidgetItem* name = Cell(QString::fromStdString(level.Name), false);
      name->setData(kListLevelRole, level.Level);
      grdLevels->setItem(row, 0, name);
      // Zero counts and a zero percentage are left blank instead of showing 0.
      grdLevels->setItem(row, 1, Cell(r.Won != 0 ? QString::number(r.Won) : QString(), true));
      grdLevels->setItem(row, 2, Cell(r.Lost != 0 ? QString::number(r.Lost) : QString(), true));
      const double percent = WonLostPercents(r.Won, r.Lost).Won;
      grdLevels->setItem(row, 3, Cell(percent != 0 ? PercentText(percent) : QString(), true));
    }
  }
  // Selecting row 0 gives btnPlayThisClick a current row. The button is usable only when there is
  // at least one row.
  if (grdLevels->rowCount() > 0) grdLevels->selectRow(0);
  btnPlayThis->setEnabled(grdLevels->rowCount() > 0);
}

// A player change makes both lazy pages stale and refills page "游戏" at once. PageChanged then
// refills the current tab if it is one of the other two.
void TfrmKStatistics::PlayerChanged() {
  allStale_ = listStale_ = true;
  FillGamePage();
  PageChanged();
}

// Tab 1 is "全部" and tab 2 is "列表". Each is refilled only when it is current and stale, so
// switching tabs back and forth does no work until the data change. Tab 0 needs no check because
// FillGamePage runs eagerly.
void TfrmKStatistics::PageChanged() {
  const int page = pgcStatistics->currentIndex();
  if (page == 1 && allStale_) FillAllPage();
  if (page == 2 && listStale_) FillListPage();
}

void TfrmKStatistics::ShowProgressionToggled() {
  const bool show = chkShowProgression->isChecked();
  chtProgression->setVisible(show);
  chtAllProgression->setVisible(show);
  btnZoom->setEnabled(show);
  btnAllZoom->setEnabled(show);
  if (show) {
    FillGamePage();
    // Page "全部" is redrawn now only if it was already filled. A stale page is filled, chart
    // included, when its tab is shown.
    if (!allStale_) FillAllPage();
    return;
  }
  // Centred on the screen again; on very small screens a little higher.
  if (const QScreen* s = screen()) {
    const QRect area = s->geometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    if (area.height() < 500) frame.translate(0, -5);
    move(frame.topLeft());
  }
}

void TfrmKStatistics::OpenGameLog(const std::optional<std::string>& player, std::optional<int> level) {
  // A true result means a game was started from the log.
  if (ShowGameLogDialog(this, game_, player, level)) {
    // A game started from the log closes this dialog too.
    gameStarted_ = true;
    FinishDialog(this, QDialog::Accepted);
    return;
  }
  // Values may have been cleared from the log's pop-up menu.
  FillGamePage();
  allStale_ = listStale_ = true;
  PageChanged();
}

void TfrmKStatistics::OpenZoom(std::optional<int> level, const TProgression& shown) {
  // The months are 0 when there are no records, as the zoom dialog's constructor expects.
  TfrmKStatisProgression(this, questions_, ChosenPlayer(), level, shown.FirstMonth, shown.LastMonth).exec();
}

void TfrmKStatistics::btnHiScoresClick() {
  // Opened in THiScoreDialogMode::Viewing on the chosen level.
  ShowHiScoreDialog(this, game_, module_, THiScoreDialogMode::Viewing, -1, ChosenLevel(), std::string());
}

void TfrmKStatistics::btnPlayThisClick() {
  // With no current row (-1) the first row is used. An empty grid has no item, so the click does
  // nothing.
  const int row = std::max(grdLevels->currentRow(), 0);
  const QTableWidgetItem* item = grdLevels->item(row, 0);
  if (!item) return;
  const int level = item->data(kListLevelRole).toInt();
  // The dialog chain is hidden while ConfirmAbandon asks, and it is shown again only if the
  // abandon is declined. Otherwise the running game is ended before the new one starts.
  TDialogChain chain(this);
  chain.Hide();
  if (!ConfirmAbandon(game_)) {
    chain.ShowAgain();
    return;
  }
  EndGame(game_);
  // The new game uses the row's level but game_.PlayerName, not the player chosen in the box.
  StartGame(game_, kStartNewGame, level, std::string(), false, game_.PlayerName);
  gameStarted_ = true;
  // gameStarted_ is set before finishing, so ShowStatisticsDialog can report it after exec
  // returns.
  FinishDialog(this, QDialog::Accepted);
}

// Runs the dialog modally on the stack. GameStarted is read after exec while the dialog still
// exists, and the destructor then saves the progression switch.
bool ShowStatisticsDialog(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module,
                          TGameQuestions& questions) {
  TfrmKStatistics dialog(owner, game, module, questions);
  dialog.exec();
  return dialog.GameStarted();
}
