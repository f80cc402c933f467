/*
 * Shows the game log as a read-only grid. FillGrid builds a TLogFilter from the player, level and
 * browse combos, reads the log through ReadGameLog with a progress callback, and hands the rows to
 * TLogTableModel, which formats each cell when the view asks for it. The listing kept in listing_
 * decides whether the browse choice is visible. A selected row enables playing when it names a
 * level. Playing resolves the row to a game-list index, ends the current game after confirmation,
 * starts the recorded game number, and sets gameStarted_ for ShowGameLogDialog.
 */
#include "dialogs/statis_log_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <utility>

#include "dialogs/clear_values_dialog.h"
#include "dialogs/dialog_chain.h"
#include "dialogs/hi_score_dialog.h"
#include "dialogs/statis_delete_dialog.h"
#include "session/game_session.h"
#include "storage/players.h"
#include "storage/preferences.h"
#include "storage/text_util.h"

namespace {

// Titles are indexed by column and must follow the case order of CellText; both hold
// kLogGridColumns entries.
constexpr const char* kColumnTitles[kLogGridColumns] = {
    "Date",         "Start",      "Time",       "Game",   "W/L",      "Score",
    "Player",       "Game number", "Numbers Left", "Sugg. Move", "Undo", "Redo",
    "Errors",       "Bookmark",   "Score Sugg. Move", "Score Undo", "Score Redo", "Score Errors",
    "Score Bookmark"};
// Pixel widths per column, in the same order as the titles.
constexpr int kColumnWidths[kLogGridColumns] = {76, 44, 56, 110, 36, 50, 100, 92, 84, 72, 44, 44,
                                                48, 62, 110, 72, 72, 80, 98};

constexpr int kWidth = 760, kHeight = 480;

// Shows the hourglass for the life of the guard.
struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  // The destructor restores the cursor, so FillGrid's wait cursor ends however FillGrid returns.
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Column 5 is the score, and columns 8 onward are counts and points: all numbers, which line up on
// the right.
bool RightAligned(int column) { return column == 5 || column >= 8; }

}  // namespace

void TLogTableModel::SetRows(std::vector<TLogRow> rows) {
  // A full reset rather than row inserts, since each fill replaces the whole listing.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int TLogTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TLogTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLogGridColumns; }

QString TLogTableModel::CellText(const TLogRow& row, int column) {
  auto number = [](int64_t n) { return QString::number(n); };
  switch (column) {
    case 0: {
      // Dates are stored as yyyyMMdd text and shown in the locale's short format; text that does
      // not parse shows as an empty cell.
      const QDate date = QDate::fromString(QString::fromStdString(row.Date), QStringLiteral("yyyyMMdd"));
      return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
    }
    case 1: return QString::fromStdString(row.Start);
    case 2: return HiScoreTimeText(row.Time, PlatformTimeSeparator());
    case 3: return QString::fromStdString(row.LevelName);
    case 4: return row.Won ? QStringLiteral("Won") : QStringLiteral("Lost");
    case 5: return number(row.Score);
    case 6: return QString::fromStdString(row.Player);
    case 7: return QString::fromStdString(row.GameNumber);
    case 8: return number(row.Moves);
    case 9: return number(row.SuggestCount);
    case 10: return number(row.UndoCount);
    case 11: return number(row.RedoCount);
    case 12: return number(row.ErrorCount);
    case 13: return number(row.BookmarkCount);
    case 14: return number(row.SuggestPoints);
    case 15: return number(row.UndoPoints);
    case 16: return number(row.RedoPoints);
    case 17: return number(row.ErrorPoints);
    case 18: return number(row.BookmarkPoints);
    default: return QString();
  }
}

QVariant TLogTableModel::data(const QModelIndex& index, int role) const {
  // Out-of-range rows give an empty variant instead of reading past rows_.
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  if (role == Qt::DisplayRole) return CellText(rows_[index.row()], index.column());
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue((RightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return {};
}

QVariant TLogTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display text comes from the title table; other roles and the hidden vertical
  // header fall back to the base class.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kLogGridColumns)
    return QString::fromLatin1(kColumnTitles[section]);
  return QAbstractTableModel::headerData(section, orientation, role);
}

TfrmKStatisLog::TfrmKStatisLog(QWidget* owner, TSudoku_Interface& game, const std::optional<std::string>& player,
                               std::optional<int> level)
    : C_TAdvancedForm(owner), game_(game) {
  setObjectName(QStringLiteral("frmKStatisLog"));
  setWindowTitle(QString::fromUtf8("统计记录"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // The filters above the grid.
  auto* lblPlayers = new QLabel(QString::fromUtf8("玩家"), this);
  lblPlayers->setGeometry(10, 12, 34, 20);
  cmbPlayers = new QComboBox(this);
  cmbPlayers->setObjectName(QStringLiteral("cmbPlayers"));
  cmbPlayers->setGeometry(44, 10, 170, 24);
  lblPlayers->setBuddy(cmbPlayers);
  cmbPlayers->addItem(QString::fromUtf8(kAllPlayersEntry));
  for (const std::string& name : SortedPlayerNames(Preferences())) cmbPlayers->addItem(QString::fromStdString(name));
  if (player) {
    // A player passed in but missing from the saved list is appended, so the filter can still
    // select that name.
    int row = cmbPlayers->findText(QString::fromStdString(*player), Qt::MatchExactly);
    if (row < 0) {
      cmbPlayers->addItem(QString::fromStdString(*player));
      row = cmbPlayers->count() - 1;
    }
    cmbPlayers->setCurrentIndex(row);
  }

  auto* lblLevels = new QLabel(QString::fromUtf8("游戏"), this);
  lblLevels->setGeometry(228, 12, 34, 20);
  cmbLevels = new QComboBox(this);
  cmbLevels->setObjectName(QStringLiteral("cmbLevels"));
  cmbLevels->setGeometry(262, 10, 170, 24);
  lblLevels->setBuddy(cmbLevels);
  cmbLevels->addItem(QString::fromUtf8(kAllLevelsEntry));
  for (size_t i = 0; i < game_.GameList.size(); ++i)
    cmbLevels->addItem(QString::fromStdString(GameListName(game_, static_cast<int>(i))));
  // The level is shifted by one past the all entry; a negative or too-large index leaves all
  // levels selected.
  if (level && *level >= 0 && *level + 1 < cmbLevels->count()) cmbLevels->setCurrentIndex(*level + 1);

  lblBrowse = new QLabel(QString::fromUtf8("浏览(&B)"), this);
  lblBrowse->setObjectName(QStringLiteral("lblBrowse"));
  lblBrowse->setGeometry(448, 12, 56, 20);
  cmbBrowse = new QComboBox(this);
  cmbBrowse->setObjectName(QStringLiteral("cmbBrowse"));
  cmbBrowse->setGeometry(506, 10, 150, 24);
  // Index 0 is the fast browse of the last records and index 1 is every record, as FillGrid maps
  // them.
  cmbBrowse->addItem(QString::fromUtf8("上次的记录(快)"));
  cmbBrowse->addItem(QString::fromUtf8("全部记录"));
  lblBrowse->setBuddy(cmbBrowse);

  // The grid: rows made only as they are shown.
  Model = new TLogTableModel(this);
  grdLog = new QTableView(this);
  grdLog->setObjectName(QStringLiteral("grdLog"));
  grdLog->setModel(Model);
  // The grid fills the width less 10-pixel margins and is 480 − 44 − 84 = 352 pixels tall, leaving
  // room for the progress bar and the button row.
  grdLog->setGeometry(10, 44, kWidth - 20, kHeight - 44 - 84);
  grdLog->verticalHeader()->hide();
  // Rows keep a fixed 18-pixel height, and the header cannot be clicked, so the rows stay in the
  // order the log was read.
  grdLog->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdLog->verticalHeader()->setDefaultSectionSize(18);
  grdLog->horizontalHeader()->setSectionsClickable(false);
  grdLog->horizontalHeader()->setHighlightSections(false);
  for (int c = 0; c < kLogGridColumns; ++c) grdLog->setColumnWidth(c, kColumnWidths[c]);
  grdLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdLog->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdLog->setSelectionMode(QAbstractItemView::SingleSelection);
  grdLog->setWordWrap(false);
  grdLog->setAlternatingRowColors(true);

  // Below: the progress, the number of rows, the buttons.
  prgFill = new QProgressBar(this);
  prgFill->setObjectName(QStringLiteral("prgFill"));
  prgFill->setGeometry(10, kHeight - 74, kWidth - 20, 14);
  prgFill->setRange(0, 100);
  prgFill->setValue(0);
  prgFill->setTextVisible(false);
  lblListed = new QLabel(QString::fromUtf8("记录列出:"), this);
  lblListed->setObjectName(QStringLiteral("lblListed"));
  lblListed->setGeometry(10, kHeight - 40, 70, 24);
  lblCount = new QLabel(this);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  lblCount->setGeometry(82, kHeight - 40, 80, 24);
  btnPlaySelected = new QPushButton(QString::fromUtf8("玩选择的游戏(&S)"), this);
  btnPlaySelected->setObjectName(QStringLiteral("btnPlaySelected"));
  btnPlaySelected->setGeometry(kWidth - 290, kHeight - 42, 170, 27);
  btnPlaySelected->setAutoDefault(false);
  btnClose = new QPushButton(QString::fromUtf8("关闭"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setGeometry(kWidth - 100, kHeight - 42, 90, 27);
  btnClose->setDefault(true);

  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  mnuClearValues = mnuPopup->addAction(QString::fromUtf8("清除数据..."));
  mnuClearValues->setObjectName(QStringLiteral("mnuClearValues"));
  // The grid reports the point in its viewport.
  const std::pair<QWidget*, QWidget*> sources[] = {{this, this}, {grdLog, grdLog->viewport()}};
  for (const auto& [w, area] : sources) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, area = area](const QPoint& at) { mnuPopup->popup(area->mapToGlobal(at)); });
  }
  // After the clear-values dialog closes, the grid is read again so removed records disappear.
  connect(mnuClearValues, &QAction::triggered, this, [this] {
    ShowClearValuesDialog(this, game_);
    FillGrid();
  });

  setFixedSize(kWidth, kHeight);
  // The first fill runs before the combo signals are connected, so the selections made above
  // trigger no extra reads.
  FillGrid();
  connect(cmbPlayers, &QComboBox::currentIndexChanged, this, &TfrmKStatisLog::FillGrid);
  connect(cmbLevels, &QComboBox::currentIndexChanged, this, &TfrmKStatisLog::FillGrid);
  connect(cmbBrowse, &QComboBox::currentIndexChanged, this, &TfrmKStatisLog::FillGrid);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnPlaySelected, &QPushButton::clicked, this, &TfrmKStatisLog::btnPlaySelectedClick);
  FormCreated();
}

void TfrmKStatisLog::FillGrid() {
  TWaitCursor busy;
  TLogFilter filter;
  // Index 0 means no filter; the chosen names are right-trimmed before they are matched.
  if (cmbPlayers->currentIndex() > 0) filter.Player = TrimRight(cmbPlayers->currentText().toStdString());
  if (cmbLevels->currentIndex() > 0) filter.LevelName = TrimRight(cmbLevels->currentText().toStdString());
  const TLogBrowse browse = cmbBrowse->currentIndex() == 1 ? TLogBrowse::AllRecords : TLogBrowse::LastRecords;
  prgFill->setValue(0);
  // The callback moves the bar by percent while the log is read; the bar is set to 100 afterwards,
  // whatever the callback last reported.
  listing_ = ReadGameLog(filter, browse, [this](int percent) { prgFill->setValue(percent); });
  // The browse choice shows only when the listing says the fast browse applies.
  lblBrowse->setVisible(listing_.BrowseOffered);
  cmbBrowse->setVisible(listing_.BrowseOffered);
  Model->SetRows(listing_.Rows);
  prgFill->setValue(100);
  lblCount->setText(QString::number(Model->rowCount()));
  // FillGrid runs on every filter change while the view keeps the same selection model, so
  // UniqueConnection keeps the slot connected just once.
  connect(grdLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmKStatisLog::SelectionChanged,
          Qt::UniqueConnection);
  if (Model->rowCount() > 0) grdLog->selectRow(0);
  // Called directly because selecting row 0 need not change the current row, and with no rows no
  // signal comes at all; the button must follow the new rows either way.
  SelectionChanged();
}

void TfrmKStatisLog::SelectionChanged() {
  const int row = grdLog->currentIndex().row();
  const auto& rows = Model->Rows();
  // Playing needs a level name, so a row without one leaves the button disabled.
  btnPlaySelected->setEnabled(row >= 0 && row < static_cast<int>(rows.size()) && !rows[row].LevelName.empty());
}

int TfrmKStatisLog::RowLevel(const TLogRow& row) const {
  const int count = static_cast<int>(game_.GameList.size());
  // The stored id wins when it is a valid game-list index; otherwise the trimmed list names are
  // compared with the row's level name. For example, id 7 with five levels falls back to the name
  // search.
  if (row.LevelId >= 0 && row.LevelId < count) return row.LevelId;
  for (int i = 0; i < count; ++i)
    if (Trim(GameListName(game_, i)) == row.LevelName) return i;
  return -1;
}

void TfrmKStatisLog::btnPlaySelectedClick() {
  const int row = grdLog->currentIndex().row();
  const auto& rows = Model->Rows();
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  // A copy is taken so the chosen row stays usable whatever later steps do to the model.
  const TLogRow chosen = rows[row];
  const int level = RowLevel(chosen);
  if (level < 0) return;
  TDialogChain chain(this);
  // The dialog chain is hidden while the abandon question is asked, and shown again if the user
  // declines, leaving this dialog open.
  chain.Hide();
  if (!ConfirmAbandon(game_)) {
    chain.ShowAgain();
    return;
  }
  EndGame(game_);
  // The recorded number is set on the game before StartGame, which is asked to start a chosen
  // number at the resolved level for the current player.
  game_.GameNumber = chosen.GameNumber;
  StartGame(game_, kStartChosenNumber, level, std::string(), false, game_.PlayerName);
  // Set before the dialog finishes, so GameStarted already reports the start when exec returns.
  gameStarted_ = true;
  FinishDialog(this, QDialog::Accepted);
}

bool ShowGameLogDialog(QWidget* owner, TSudoku_Interface& game, const std::optional<std::string>& player,
                       std::optional<int> level) {
  // The dialog lives on the stack for one modal run; its result is read from GameStarted, not from
  // the value exec returns.
  TfrmKStatisLog dialog(owner, game, player, level);
  dialog.exec();
  return dialog.GameStarted();
}
