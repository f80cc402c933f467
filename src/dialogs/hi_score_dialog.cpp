/*
 * Builds the hi-score dialog: a fixed grid sized to hold every rank of one level's table, a list
 * of the game-list levels beside it, and a pop-up menu. FillGrid reads the table of the level
 * selected in the list, reports read failures through the view, and writes every rank, padding
 * missing entries with the empty-slot text. It runs at construction, on each change of level and
 * after the clear-values command. The caption and row given at construction apply to the first
 * fill only. The free functions format stored times and dates with the current locale's time
 * separator and short date format.
 */
#include "dialogs/hi_score_dialog.h"

#include <QAction>
#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "dialogs/clear_values_dialog.h"
#include "engine/event_sounds.h"
#include "platform/resource_module.h"
#include "session/hi_score_offer.h"
#include "statistics/hi_scores.h"

namespace {

// The designed widths; a column whose widest text does not fit in the
// dialog's font is widened to it (player names are cut as designed).
constexpr int kColumnWidths[kHiScoreGridColumns] = {17, 105, 55, 49, 31, 68, 108};
constexpr int kCellPadding = 2;

// Sample texts taken as each column's widest content: a two-digit rank, a six-digit score, the
// starred time, the longer outcome word, a date in the locale's short format and a thirteen-digit
// game number. The player column has none, so it keeps its designed width.
QString WidestText(int column) {
  switch (column) {
    case 0: return QStringLiteral("20");
    case 2: return QStringLiteral("999999");
    case 3: return QStringLiteral("*:00:00");
    case 4: return QStringLiteral("Lost");
    case 5: return QLocale().toString(QDate(2008, 12, 28), QLocale::ShortFormat);
    case 6: return QStringLiteral("0000000000000");
    default: return QString();
  }
}
constexpr const char* kColumnTitles[kHiScoreGridColumns] = {"N.", "Player", "Score", "Time", "W/L", "Date",
                                                            "Game number"};
constexpr int kScoreColumn = 2;
constexpr int kRowHeight = 18;
constexpr int kHeaderHeight = 20;

QTableWidgetItem* Cell(const QString& text, bool right = false) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return item;
}

}  // namespace

QChar PlatformTimeSeparator() {
  // The first character between the hours and the minutes of the short time
  // format ("HH:mm", "h.mm AP", ...).
  const QString format = QLocale().timeFormat(QLocale::ShortFormat);
  // Scans from the first h, skipping further hour letters, spaces and quotes, and returns the
  // first other character found before a minute letter: "HH:mm" gives ':' and "h.mm AP" gives '.'.
  // A format with no h, or with only spaces between the hours and the minutes, falls back to ':'.
  const qsizetype hours = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
  if (hours >= 0)
    for (qsizetype i = hours; i < format.size(); ++i) {
      const QChar c = format.at(i);
      if (c.toLower() == QLatin1Char('h')) continue;
      if (c.toLower() == QLatin1Char('m')) break;
      if (!c.isSpace() && c != QLatin1Char('\'')) return c;
    }
  return QLatin1Char(':');
}

QString HiScoreTimeText(const std::string& time, QChar separator) {
  // Each ':' is replaced, so "1:05:09" with '.' becomes "1.05.09".
  return QString::fromStdString(time).replace(QLatin1Char(':'), separator);
}

QString HiScoreDateText(const std::string& yyyymmdd) {
  const QDate date = QDate::fromString(QString::fromStdString(yyyymmdd), QStringLiteral("yyyyMMdd"));
  // Text that does not parse as yyyyMMdd comes back unchanged rather than as an empty date.
  if (!date.isValid()) return QString::fromStdString(yyyymmdd);
  return QLocale().toString(date, QLocale::ShortFormat);
}

TfrmKHiScore::TfrmKHiScore(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module,
                           THiScoreDialogMode mode, int row, int level, const QString& caption)
    : C_TAdvancedForm(owner), game_(game), mode_(mode), row_(row), caption_(caption) {
  setObjectName(QStringLiteral("frmKHiScore"));
  setWindowTitle(QString::fromUtf8("高分榜"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // The grid: a title row and twenty entries.
  grdScores = new QTableWidget(kHiScoreRanks, kHiScoreGridColumns, this);
  grdScores->setObjectName(QStringLiteral("grdScores"));
  QStringList titles;
  for (const char* title : kColumnTitles) titles << QString::fromLatin1(title);
  grdScores->setHorizontalHeaderLabels(titles);
  // Score cells are right-aligned, so the score title is as well.
  grdScores->horizontalHeaderItem(kScoreColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grdScores->verticalHeader()->hide();
  QHeaderView* header = grdScores->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setFixedHeight(kHeaderHeight);
  header->setMinimumSectionSize(10);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grdScores->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdScores->verticalHeader()->setMinimumSectionSize(kRowHeight);
  grdScores->verticalHeader()->setDefaultSectionSize(kRowHeight);
  int gridWidth = 0;
  const QFontMetrics metrics(grdScores->font());
  // Each column takes the larger of its designed width and its widest sample or title plus
  // padding: if "999999" measures 50 pixels, column 2 gets max(55, 50 + 4 + 4) = 58.
  for (int c = 0; c < kHiScoreGridColumns; ++c) {
    int width = kColumnWidths[c];
    for (const QString& text : {WidestText(c), QString::fromLatin1(kColumnTitles[c])})
      width = std::max(width, metrics.horizontalAdvance(text) + 2 * kCellPadding + 4);
    grdScores->setColumnWidth(c, width);
    gridWidth += width;
  }
  grdScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdScores->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdScores->setSelectionMode(QAbstractItemView::SingleSelection);
  // With the scroll bars off, the geometry set below has to hold the header and all ranks.
  grdScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdScores->setTextElideMode(Qt::ElideNone);
  grdScores->setWordWrap(false);
  grdScores->setAlternatingRowColors(true);
  grdScores->setStyleSheet(QStringLiteral(
      "QTableWidget { gridline-color: #d4d8e0; alternate-background-color: #f4f7fc; }"
      "QTableWidget::item { padding: 0px 2px; }"
      "QHeaderView::section { padding: 0px 2px; border: none; border-right: 1px solid #c5cad3;"
      " border-bottom: 1px solid #c5cad3; background: #e9edf3; }"));
  const int frame = 2 * grdScores->frameWidth();
  // Width is the sum of the column widths plus both frame edges; height is the header, one fixed
  // 18-pixel row per rank and both frame edges.
  grdScores->setGeometry(10, 10, gridWidth + frame, kHeaderHeight + kHiScoreRanks * kRowHeight + frame);

  // The right side: the picture, the levels, the OK button.
  const int right = grdScores->geometry().right() + 14;
  constexpr int kSideWidth = 140;
  imgPicture = new QLabel(this);
  imgPicture->setObjectName(QStringLiteral("imgPicture"));
  imgPicture->setAlignment(Qt::AlignCenter);
  imgPicture->setGeometry(right, 10, kSideWidth, 140);
  const QImage picture = module.Image(
      QString::fromLatin1(mode == THiScoreDialogMode::NewEntry ? "HISCORE_NEW" : "HISCORE_VIEW"), TResourceKind::Bitmap);
  if (!picture.isNull()) imgPicture->setPixmap(QPixmap::fromImage(picture));

  lblGames = new QLabel(QString::fromUtf8("游戏"), this);
  lblGames->setObjectName(QStringLiteral("lblGames"));
  lblGames->setGeometry(right, 160, kSideWidth, 18);
  lstLevels = new QListWidget(this);
  lstLevels->setObjectName(QStringLiteral("lstLevels"));
  lstLevels->setGeometry(right, 180, kSideWidth, 5 * 20 + 6);
  lblGames->setBuddy(lstLevels);
  // Items are added in game-list order, so a list row is the level index that ShownLevel and
  // FillGrid use.
  for (size_t i = 0; i < game_.GameList.size(); ++i)
    lstLevels->addItem(QString::fromStdString(GameListName(game_, static_cast<int>(i))));

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  // Its bottom edge lines up with the grid's: the top at bottom - 26 plus a height of 27.
  btnOK->setGeometry(right + kSideWidth - 90, grdScores->geometry().bottom() - 26, 90, 27);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  // The pop-up menu of the dialog.
  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  mnuDoNotShow = mnuPopup->addAction(QString::fromUtf8("不要再显示高分榜对话框(&D)..."));
  mnuDoNotShow->setObjectName(QStringLiteral("mnuDoNotShow"));
  QAction* separator = mnuPopup->addSeparator();
  mnuClearValues = mnuPopup->addAction(QString::fromUtf8("清除数值..."));
  mnuClearValues->setObjectName(QStringLiteral("mnuClearValues"));
  mnuClearValues->setEnabled(false);  // until the clear-values dialog is given
  // The do-not-show entry and its separator appear only in new-entry mode; clear values appears in
  // both modes.
  const bool newEntry = mode == THiScoreDialogMode::NewEntry;
  mnuDoNotShow->setVisible(newEntry);
  separator->setVisible(newEntry);
  connect(mnuDoNotShow, &QAction::triggered, this, &TfrmKHiScore::mnuDoNotShowClick);
  connect(mnuClearValues, &QAction::triggered, this, &TfrmKHiScore::mnuClearValuesClick);
  // The dialog, the grid and the picture each open the same pop-up, mapped from their own
  // coordinates to the screen.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(grdScores),
                     static_cast<QWidget*>(imgPicture)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { mnuPopup->popup(w->mapToGlobal(at)); });
  }
  // The viewport defers its context menu to the grid, whose handler above shows the pop-up.
  grdScores->viewport()->setContextMenuPolicy(Qt::NoContextMenu);

  setFixedSize(right + kSideWidth + 10, grdScores->geometry().bottom() + 11);

  // The level given, or the current one; with none, the first.
  const int count = lstLevels->count();
  // A negative level means the current one; an index outside the list falls back to the first row,
  // and with an empty list no row is selected.
  int shown = level >= 0 ? level : game_.GameIndex;
  if (shown < 0 || shown >= count) shown = 0;
  if (count > 0) lstLevels->setCurrentRow(shown);
  // Filled before the signal is connected, so setCurrentRow above does not cause a second fill.
  FillGrid();
  // A click on a level, or a key in the list, shows that level's table.
  connect(lstLevels, &QListWidget::currentRowChanged, this, [this](int) { FillGrid(); });

  FormCreated();
}

// No current row (-1) reads as level 0.
int TfrmKHiScore::ShownLevel() const { return lstLevels->currentRow() < 0 ? 0 : lstLevels->currentRow(); }

void TfrmKHiScore::FillGrid() {
  const int level = ShownLevel();
  const QString levelName = QString::fromStdString(GameListName(game_, level));
  int selected = 0;
  // First fill only: the given caption becomes the title and the new entry's row is selected;
  // clearing caption_ makes later fills title the window by level and select the first row.
  if (!caption_.isEmpty()) {
    setWindowTitle(caption_);
    caption_.clear();
    selected = row_;
  } else {
    setWindowTitle(QString::fromUtf8("  高分榜  [") + levelName + QStringLiteral("]"));
  }

  TFailures failures;
  const std::vector<std::string> table = ReadHiScoreTable(game_, level, failures);
  // Failures met while reading the table are reported through the view before the grid is written.
  ShowFailures(game_.View(), failures);
  const QChar separator = PlatformTimeSeparator();
  for (int r = 0; r < kHiScoreRanks; ++r) {
    // Ranks past the table's length are parsed from the empty-slot text, so every grid row is
    // rewritten on each fill.
    const THiScoreEntry entry =
        ParseHiScoreEntry(r < static_cast<int>(table.size()) ? table[r] : EmptyHiScoreSlot());
    // Ranks are numbered from 1, padded to two digits: row 0 shows "01".
    grdScores->setItem(r, 0, Cell(QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0'))));
    grdScores->setItem(r, 1, Cell(QString::fromStdString(entry.Player)));
    // An empty entry still shows its player text; the other cells are blanked, and the score cell
    // keeps its right alignment.
    if (entry.Empty) {
      for (int c = 2; c < kHiScoreGridColumns; ++c) grdScores->setItem(r, c, Cell(QString(), c == kScoreColumn));
      continue;
    }
    grdScores->setItem(r, 2, Cell(QString::number(entry.Score), true));
    grdScores->setItem(r, 3, Cell(HiScoreTimeText(entry.Time, separator)));
    grdScores->setItem(r, 4, Cell(QString::fromStdString(entry.Outcome)));
    grdScores->setItem(r, 5, Cell(HiScoreDateText(entry.Date)));
    grdScores->setItem(r, 6, Cell(QString::fromStdString(entry.GameNumber)));
  }
  if (selected < 0 || selected >= kHiScoreRanks) selected = 0;
  grdScores->selectRow(selected);
  grdScores->scrollToItem(grdScores->item(selected, 0));
}

void TfrmKHiScore::SetClearValuesCommand(std::function<void()> command) {
  clearValues_ = std::move(command);
  mnuClearValues->setEnabled(static_cast<bool>(clearValues_));
}

int TfrmKHiScore::Execute() {
  // Each mode plays its own event sound, passing the game's setting for that sound, before the
  // modal loop starts.
  if (mode_ == THiScoreDialogMode::NewEntry)
    PlayEventSound(game_, kSoundNewHiScores, game_.SoundsNewHiScores);
  else
    PlayEventSound(game_, kSoundHiScores, game_.SoundsHiScores);
  return exec();
}

void TfrmKHiScore::mnuDoNotShowClick() { StopOfferingHiScoreDialog(game_); }

void TfrmKHiScore::mnuClearValuesClick() {
  if (!clearValues_) return;
  clearValues_();
  // Refilled so that cleared values leave the grid at once.
  FillGrid();
}

void ShowHiScoreDialog(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module,
                       THiScoreDialogMode mode, int row, int level, const std::string& caption) {
  // The dialog lives on the stack until Execute returns, so the command's reference to it stays
  // valid for as long as the command can be called.
  TfrmKHiScore dialog(owner, game, module, mode, row, level, QString::fromStdString(caption));
  dialog.SetClearValuesCommand([&dialog, &game] { ShowClearValuesDialog(&dialog, game); });
  dialog.Execute();
}
