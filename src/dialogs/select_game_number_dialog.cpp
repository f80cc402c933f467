/*
 * Builds a fixed-size, three-page dialog that starts a game from a number: typed or picked from
 * the recent numbers on the first page, picked from the previous-games grid on the second, or
 * picked from the lost-games grid on the third, filtered by the game type chosen there. Each grid
 * is filled from the game log only when its page is first shown. The lost grid is filled again
 * whenever its game type changes. A click on a column header sorts that grid. The OK button
 * gathers a number and a type from the current page and checks them through ChosenGameNumber and
 * GameIndexOfName. It then hides the dialog, calls StartChosenGame and closes with accept or
 * reject depending on the result.
 */
#include "dialogs/select_game_number_dialog.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <vector>

#include "session/chosen_game.h"
#include "shared/game_view.h"
#include "statistics/log_game_lists.h"
#include "storage/preferences.h"
#include "storage/text_util.h"

namespace {

// Used below as both the minimum and the default row height, so every grid row is exactly this
// tall.
constexpr int kRowHeight = 16;
// Applied to the combo box's line edit, which cuts typed input off at 13 characters.
constexpr int kNumberMaxLength = 13;
// Titles and widths pair by index. MakeGrid takes both arrays with the same N, so lists of
// different lengths do not compile.
const char* const kPreviousTitles[] = {"Game number", "Game", "W/L", "Date", "Player"};
constexpr int kPreviousWidths[] = {83, 108, 28, 62, 86};
const char* const kLostTitles[] = {"Game number", "W/L", "Date", "Player"};
constexpr int kLostWidths[] = {86, 31, 62, 103};

// Grid cells sort by their text without regard to case.
class TTextItem : public QTableWidgetItem {
public:
  explicit TTextItem(const QString& text) : QTableWidgetItem(text) {}
  // Gives sortItems a case-insensitive text order. Numbers therefore sort as text: "10" comes
  // before "9" because '1' is less than '9'.
  bool operator<(const QTableWidgetItem& other) const override {
    return text().compare(other.text(), Qt::CaseInsensitive) < 0;
  }
};

template <size_t N>
QTableWidget* MakeGrid(QWidget* parent, const char* name, const char* const (&titles)[N], const int (&widths)[N]) {
  // The grid starts with one empty row, and both builders keep at least one row, so an empty list
  // still shows a blank line.
  auto* grid = new QTableWidget(1, static_cast<int>(N), parent);
  grid->setObjectName(QString::fromLatin1(name));
  QStringList labels;
  for (const char* title : titles) labels << QString::fromLatin1(title);
  grid->setHorizontalHeaderLabels(labels);
  for (size_t c = 0; c < N; ++c) grid->setColumnWidth(static_cast<int>(c), widths[c]);
  // The row header is hidden and fixed, so the user cannot resize rows.
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->horizontalHeader()->setHighlightSections(false);
  // Read-only cells with single whole-row selection let btnOkClick read the chosen game from
  // currentRow alone.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setWordWrap(false);
  // Tab moves focus out of the grid instead of from cell to cell.
  grid->setTabKeyNavigation(false);
  return grid;
}

void SetRow(QTableWidget* grid, int row, const QStringList& cells) {
  // Each cell gets a new TTextItem owned by the grid, which replaces and deletes any item already
  // in that cell.
  for (int c = 0; c < cells.size(); ++c) grid->setItem(row, c, new TTextItem(cells[c]));
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The game-type names of the game list, trailing blanks removed.
QStringList GameTypeNames(const TSudoku_Base& game) {
  QStringList names;
  // substr(0, 50) keeps at most the first 50 characters of each entry. Shorter entries are kept
  // whole.
  for (const std::string& entry : game.GameList) names << Text(TrimRight(entry.substr(0, 50)));
  return names;
}

// The hourglass while a list is read.
class TBusy {
public:
  // The destructor turns the busy cursor off on every way out of the scope, including an exception
  // thrown while the log is read.
  explicit TBusy(TGameView& view) : view_(view) { view_.SetBusyCursor(true); }
  ~TBusy() { view_.SetBusyCursor(false); }
  // Copying is forbidden because a copy's destructor would turn the cursor off while the original
  // is still alive.
  TBusy(const TBusy&) = delete;
  TBusy& operator=(const TBusy&) = delete;

private:
  TGameView& view_;
};

}  // namespace

// Both checks must pass. A string whose length is not eight, or eight digits that name no real
// day, gives an empty string.
QString LogDateText(const std::string& yyyymmdd) {
  const QDate date = QDate::fromString(Text(yyyymmdd), QStringLiteral("yyyyMMdd"));
  if (yyyymmdd.size() != 8 || !date.isValid()) return QString();
  return QLocale().toString(date, QLocale::ShortFormat);
}

TfrmKSelectGameNumber::TfrmKSelectGameNumber(QWidget* owner, TSudoku_Interface& game, TGameView& view)
    : C_TAdvancedForm(owner), game_(game), view_(view) {
  setObjectName(QStringLiteral("frmKSelectGameNumber"));
  setWindowTitle(QString::fromUtf8("选择游戏编号"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The size is fixed, and every child below is placed with absolute geometry that depends on it.
  setFixedSize(323, 239);
  SetCentredOnScreen(true);

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  TabbedNotebook1->setGeometry(6, 6, 311, 192);
  // The type names are read once and filled into both game-type combo boxes. liveType is the name
  // of the running game's type.
  const QStringList gameTypes = GameTypeNames(game_);
  const QString liveType = Text(GameListName(game_, game_.GameIndex));

  // Page 1: a number and a game type.
  auto* page1 = new QWidget;
  grpNumber = new QGroupBox(QString::fromUtf8("选择游戏和游戏编号以进行:"), page1);
  grpNumber->setObjectName(QStringLiteral("grpNumber"));
  grpNumber->setGeometry(8, 8, 291, 142);
  lblNumber = new QLabel(QString::fromUtf8("游戏编号(&M):"), grpNumber);
  lblNumber->setObjectName(QStringLiteral("lblNumber"));
  lblNumber->setGeometry(12, 26, 100, 18);
  cboNumbers = new QComboBox(grpNumber);
  cboNumbers->setObjectName(QStringLiteral("cboNumbers"));
  cboNumbers->setEditable(true);
  cboNumbers->setInsertPolicy(QComboBox::NoInsert);
  // With NoInsert, pressing Enter does not add the typed text to the list.
  cboNumbers->lineEdit()->setMaxLength(kNumberMaxLength);
  cboNumbers->setGeometry(12, 46, 160, 24);
  lblNumber->setBuddy(cboNumbers);
  for (const std::string& number : Preferences().ReadSlotList(Pref::Game_Numbers)) cboNumbers->addItem(Text(number));
  // Set after the list is filled, so the running game's number shows even when it is not among the
  // recent numbers.
  cboNumbers->setEditText(Text(game_.GameNumber));
  lblGames = new QLabel(QString::fromUtf8("游戏"), grpNumber);
  lblGames->setObjectName(QStringLiteral("lblGames"));
  lblGames->setGeometry(12, 80, 100, 18);
  cboGames = new QComboBox(grpNumber);
  cboGames->setObjectName(QStringLiteral("cboGames"));
  cboGames->addItems(gameTypes);
  // indexOf gives -1 when the running type is not in the list, which leaves the combo with no
  // current item.
  cboGames->setCurrentIndex(static_cast<int>(gameTypes.indexOf(liveType)));
  cboGames->setGeometry(12, 100, 160, 24);
  lblGames->setBuddy(cboGames);
  TabbedNotebook1->addTab(page1, QString::fromUtf8("选择游戏(&S)"));

  // Page 2: the games played last.
  auto* page2 = new QWidget;
  lblPrevious = new QLabel(QString::fromUtf8("选择先前玩过游戏(&S):"), page2);
  lblPrevious->setObjectName(QStringLiteral("lblPrevious"));
  lblPrevious->setGeometry(6, 4, 290, 18);
  stgPrevious = MakeGrid(page2, "stgPrevious", kPreviousTitles, kPreviousWidths);
  stgPrevious->setGeometry(6, 24, 293, 134);
  lblPrevious->setBuddy(stgPrevious);
  TabbedNotebook1->addTab(page2, QString::fromUtf8("先前的游戏(&P)"));

  // Page 3: the numbers lost and never won.
  auto* page3 = new QWidget;
  lblLostGames = new QLabel(QString::fromUtf8("选择先前输掉的游戏(&S):"), page3);
  lblLostGames->setObjectName(QStringLiteral("lblLostGames"));
  lblLostGames->setGeometry(6, 4, 150, 18);
  cboGamesLost = new QComboBox(page3);
  cboGamesLost->setObjectName(QStringLiteral("cboGamesLost"));
  cboGamesLost->addItems(gameTypes);
  // This is set before currentIndexChanged is connected below, so construction does not read the
  // log.
  cboGamesLost->setCurrentIndex(static_cast<int>(gameTypes.indexOf(liveType)));
  cboGamesLost->setGeometry(156, 2, 143, 22);
  lblLostGames->setBuddy(cboGamesLost);
  stgLostGames = MakeGrid(page3, "stgLostGames", kLostTitles, kLostWidths);
  stgLostGames->setGeometry(6, 28, 293, 130);
  TabbedNotebook1->addTab(page3, QString::fromUtf8("输掉的游戏(&L)"));

  btnOk = new QPushButton(QString::fromUtf8("玩这个游戏(&T)"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setGeometry(6, 206, 117, 25);
  btnOk->setDefault(true);
  btnOk->setAutoDefault(true);
  btnViewLog = new QPushButton(QString::fromUtf8("记录(&O)"), this);
  btnViewLog->setObjectName(QStringLiteral("btnViewLog"));
  btnViewLog->setGeometry(163, 206, 75, 25);
  btnViewLog->setEnabled(false);  // until the game log dialog is given
  btnAnnulla = new QPushButton(QString::fromUtf8("取消"), this);
  btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
  btnAnnulla->setGeometry(242, 206, 75, 25);

  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TfrmKSelectGameNumber::TabbedNotebook1Change);
  // The repaint draws the new choice before BuildLostGames reads the log. BuildLostGames also sets
  // lostBuilt_, so a later tab switch does not read the log again.
  connect(cboGamesLost, &QComboBox::currentIndexChanged, this, [this] {
    repaint();
    BuildLostGames();
  });
  connect(btnOk, &QPushButton::clicked, this, &TfrmKSelectGameNumber::btnOkClick);
  connect(btnViewLog, &QPushButton::clicked, this, &TfrmKSelectGameNumber::btnViewLogClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  // Both grids share SortGrid. The lambda captures which grid's header was clicked.
  for (QTableWidget* grid : {stgPrevious, stgLostGames})
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, grid](int column) { SortGrid(grid, column); });

  // Selecting the shown number lets typing replace it at once.
  cboNumbers->setFocus();
  cboNumbers->lineEdit()->selectAll();
  FormCreated();
}

void TfrmKSelectGameNumber::SetViewLogCommand(std::function<bool(QWidget*)> command) {
  viewLog_ = std::move(command);
  // The button is enabled exactly when the command is non-empty, so passing an empty function
  // disables it again.
  btnViewLog->setEnabled(static_cast<bool>(viewLog_));
}

void TfrmKSelectGameNumber::TabbedNotebook1Change(int page) {
  // Page 0 needs no list. Each grid is built at most once through tab changes, because the
  // builders set their flags.
  if (page == kSelectPagePrevious && !previousBuilt_) BuildPreviousGames();
  if (page == kSelectPageLost && !lostBuilt_) BuildLostGames();
}

void TfrmKSelectGameNumber::BuildPreviousGames() {
  TBusy busy(view_);
  previousBuilt_ = true;
  const std::vector<TLogGameRow> rows = PreviousGames(ReadLogLines());
  stgPrevious->clearContents();
  // An empty result still leaves one row with no items. Cell returns empty text for it, and
  // btnOkClick then asks the player to choose.
  stgPrevious->setRowCount(std::max(1, static_cast<int>(rows.size())));
  for (size_t i = 0; i < rows.size(); ++i) {
    const TLogGameRow& r = rows[i];
    SetRow(stgPrevious, static_cast<int>(i),
           {Text(r.GameNumber), Text(r.GameName), QString::fromLatin1(r.Won ? "Won" : "Lost"), LogDateText(r.Date),
            Text(r.Player)});
  }
}

void TfrmKSelectGameNumber::BuildLostGames() {
  TBusy busy(view_);
  lostBuilt_ = true;
  // The rows are filtered by the type name currently shown in cboGamesLost.
  const std::vector<TLogGameRow> rows = LostGames(ReadLogLines(), cboGamesLost->currentText().toStdString());
  stgLostGames->clearContents();
  stgLostGames->setRowCount(std::max(1, static_cast<int>(rows.size())));
  for (size_t i = 0; i < rows.size(); ++i) {
    const TLogGameRow& r = rows[i];
    SetRow(stgLostGames, static_cast<int>(i),
           {Text(r.GameNumber), QString::fromLatin1(r.Won ? "Won" : "Lost"), LogDateText(r.Date), Text(r.Player)});
  }
  if (sortGrid_ == stgLostGames) sortGrid_ = nullptr;  // a new list starts unsorted
}

void TfrmKSelectGameNumber::SortGrid(QTableWidget* grid, int column) {
  // The first click on a column sorts it ascending, the next descending.
  if (sortGrid_ == grid && sortColumn_ == column)
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  else
    sortOrder_ = Qt::AscendingOrder;
  sortGrid_ = grid;
  sortColumn_ = column;
  grid->sortItems(column, sortOrder_);
}

QString TfrmKSelectGameNumber::Cell(const QTableWidget* grid, int row, int column) const {
  // A row of -1 means nothing is selected, and a cell with no item gives a null pointer; both
  // yield empty text.
  const QTableWidgetItem* item = row >= 0 ? grid->item(row, column) : nullptr;
  return item ? item->text() : QString();
}

void TfrmKSelectGameNumber::btnOkClick() {
  const int page = TabbedNotebook1->currentIndex();
  QString number, type;
  if (page == kSelectPageNumber) {
    number = cboNumbers->currentText();
    type = cboGames->currentText();
  } else {
    const QTableWidget* grid = page == kSelectPagePrevious ? stgPrevious : stgLostGames;
    // currentRow can name a row even when nothing is selected, so the selection is checked first.
    const int row = grid->selectedItems().isEmpty() ? -1 : grid->currentRow();
    number = Cell(grid, row, 0);
    // The lost grid has no type column, so its type comes from the filter combo.
    type = page == kSelectPagePrevious ? Cell(grid, row, 1) : cboGamesLost->currentText();
    // This check applies only to the grid pages. An empty number on the first page is judged by
    // ChosenGameNumber.
    if (number.trimmed().isEmpty() || type.trimmed().isEmpty()) {
      view_.ShowMessage(kMsgSelectCorrectGameNumber, TMsgIcon::Information, TMsgButtons::OK);
      return;
    }
  }
  const TChosenNumber chosen = ChosenGameNumber(number.toStdString());
  if (chosen.Problem == TChosenNumberProblem::NotDigits) {
    view_.ShowMessage(kMsgNumbersOnly, TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  // A refused number returns with no message from here and leaves the dialog open.
  if (chosen.Problem == TChosenNumberProblem::Refused) return;
  // A game type the game list does not know (a log line from elsewhere)
  // cannot be started.
  const int index = GameIndexOfName(game_, type.toStdString());
  if (index < 0) {
    view_.ShowMessage(kMsgSelectCorrectGameNumber, TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  // The dialog is hidden and the main window repainted before StartChosenGame runs, so the
  // dialog's area is already redrawn.
  hide();
  view_.RepaintWindow();
  // GameStarted reads this flag after exec returns.
  started_ = StartChosenGame(game_, chosen.Number, index);
  // Closed also when the player kept the running game.
  if (started_) accept();
  else reject();
}

void TfrmKSelectGameNumber::btnViewLogClick() {
  // The button is disabled without a command, but a direct call must still do nothing.
  if (!viewLog_) return;
  // The command shows the hourglass while it creates its dialog.
  if (viewLog_(this)) {
    // When the command reports no started game, the dialog stays open.
    started_ = true;
    hide();
    accept();
  }
}

// Every way of closing (OK, cancel, the close box, Escape) passes through here, so the main window
// is repainted before exec returns.
void TfrmKSelectGameNumber::done(int result) {
  hide();
  repaint();
  view_.RepaintWindow();
  C_TAdvancedForm::done(result);
}

bool ShowSelectGameNumberDialog(QWidget* owner, TSudoku_Interface& game, TGameView& view) {
  // No log command is set on this dialog, so its log button stays disabled. The result is read
  // after exec, before the dialog is destroyed.
  TfrmKSelectGameNumber dialog(owner, game, view);
  dialog.exec();
  return dialog.GameStarted();
}
