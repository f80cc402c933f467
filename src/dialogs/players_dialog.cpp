/*
 * Runs the players dialog over names_, a working copy of the stored names that FillList sorts and
 * mirrors into the list widget. New, Edit and Delete change names_ and set changed_. A rename also
 * carries the new name through the data folder's files with a progress count, and a delete removes
 * the player's values through the game. starting_ is the player current at opening, follows that
 * player's renames and cannot be deleted. Every way of closing passes through done, which first
 * requires that no name is forbidden and then saves once: the selected player after Select,
 * starting_ otherwise.
 */
#include "dialogs/players_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "dialogs/player_name_dialog.h"
#include "session/player_choice.h"
#include "shared/game_view.h"
#include "statistics/clear_values.h"
#include "storage/app_config.h"
#include "storage/players.h"
#include "storage/preferences.h"
#include "storage/text_util.h"

namespace {

QToolButton* MakeToolButton(QWidget* parent, const char* name, const char* caption, const QRect& at) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromUtf8(caption));
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setGeometry(at);
  return button;
}

// Names are compared after TrimRight, so two names that differ only in what TrimRight removes
// count as the same player. Selecting and protecting the starting player use this, while the
// rename and delete loops over names_ match exactly.
bool SameName(const std::string& a, const std::string& b) { return TrimRight(a) == TrimRight(b); }

}  // namespace

TfrmKPlayers::TfrmKPlayers(QWidget* owner, TSudoku_Interface& game, TGameView& view)
    : C_TAdvancedForm(owner), game_(game), view_(view) {
  setObjectName(QStringLiteral("frmKPlayers"));
  setWindowTitle(QString::fromUtf8("玩家"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(330, 274);

  lblPlayers = new QLabel(QString::fromUtf8("选择一个玩家(&S):"), this);
  lblPlayers->setObjectName(QStringLiteral("lblPlayers"));
  lblPlayers->setGeometry(10, 10, 220, 18);
  lstPlayers = new QListWidget(this);
  lstPlayers->setObjectName(QStringLiteral("lstPlayers"));
  lstPlayers->setGeometry(10, 30, 220, 190);
  // The filter gives the list the Delete and Insert keys (see eventFilter).
  lstPlayers->installEventFilter(this);
  lblPlayers->setBuddy(lstPlayers);

  tbNew = MakeToolButton(this, "tbNew", "新建(&N)", QRect(240, 30, 80, 25));
  tbEdit = MakeToolButton(this, "tbEdit", "编辑(&E)", QRect(240, 60, 80, 25));
  tbDelete = MakeToolButton(this, "tbDelete", "删除(&D)", QRect(240, 90, 80, 25));

  lblProgress = new QLabel(QString::fromUtf8("进行中: "), this);
  lblProgress->setObjectName(QStringLiteral("lblProgress"));
  lblProgress->setGeometry(10, 232, 60, 18);
  lblProgressCount = new QLabel(QStringLiteral("0"), this);
  lblProgressCount->setObjectName(QStringLiteral("lblProgressCount"));
  lblProgressCount->setGeometry(70, 232, 80, 18);
  lblProgress->hide();
  lblProgressCount->hide();

  btnSelect = new QPushButton(QString::fromUtf8("选择"), this);
  btnSelect->setObjectName(QStringLiteral("btnSelect"));
  btnSelect->setGeometry(166, 238, 75, 25);
  btnSelect->setDefault(true);
  btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(245, 238, 75, 25);

  connect(tbNew, &QToolButton::clicked, this, &TfrmKPlayers::tbNewClick);
  connect(tbEdit, &QToolButton::clicked, this, &TfrmKPlayers::tbEditClick);
  connect(tbDelete, &QToolButton::clicked, this, &TfrmKPlayers::tbDeleteClick);
  connect(btnSelect, &QPushButton::clicked, this, &TfrmKPlayers::btnSelectClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The lambda drops the clicked item because btnSelectClick reads the current row itself.
  connect(lstPlayers, &QListWidget::itemDoubleClicked, this, [this] { btnSelectClick(); });
  connect(lstPlayers, &QListWidget::itemSelectionChanged, this, &TfrmKPlayers::UpdateButtons);

  names_ = SortedPlayerNames(Preferences());
  starting_ = game_.PlayerName;
  // The starting player's row is selected if its name is in the stored list.
  FillList(starting_);
  lstPlayers->setFocus();
  FormCreated();
}

std::vector<std::string> TfrmKPlayers::Names() const { return names_; }

void TfrmKPlayers::FillList(const std::string& select) {
  // Sorting on every refill keeps each row index equal to its index in names_, which SelectedName
  // relies on.
  SortPlayerNames(names_);
  // Blocking the list's signals stops clear and setCurrentRow from calling UpdateButtons halfway
  // through; it is called once at the end instead.
  const QSignalBlocker blocker(lstPlayers);
  lstPlayers->clear();
  int selected = -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    lstPlayers->addItem(QString::fromStdString(names_[i]));
    // Only the first match is selected. If nothing matches, no row is current and the buttons that
    // need a selection are disabled.
    if (selected < 0 && SameName(names_[i], select)) selected = static_cast<int>(i);
  }
  if (selected >= 0) lstPlayers->setCurrentRow(selected);
  UpdateButtons();
}

std::string TfrmKPlayers::SelectedName() const {
  const int row = lstPlayers->currentRow();
  // A current row that is not selected, for example after a Ctrl-click, counts as no selection and
  // gives an empty name.
  if (row < 0 || row >= static_cast<int>(names_.size()) || !lstPlayers->item(row)->isSelected()) return {};
  return names_[static_cast<size_t>(row)];
}

void TfrmKPlayers::UpdateButtons() {
  const bool selected = lstPlayers->currentRow() >= 0 && !lstPlayers->selectedItems().isEmpty();
  btnSelect->setEnabled(selected);
  tbEdit->setEnabled(selected);
  // Delete stays disabled for the starting player. tbDeleteClick checks again, because the Delete
  // key reaches it whatever the button's state.
  tbDelete->setEnabled(selected && !SameName(SelectedName(), starting_));
}

bool TfrmKPlayers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstPlayers && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only plain or keypad keys are taken; with Shift, Ctrl or Alt the key goes on to the list as
    // usual.
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (key->key() == Qt::Key_Delete) {
        tbDeleteClick();
        return true;
      }
      if (key->key() == Qt::Key_Insert) {
        tbNewClick();
        return true;
      }
    }
  }
  return C_TAdvancedForm::eventFilter(watched, event);
}

std::string TfrmKPlayers::AskName(const std::string* renamedFrom) {
  QString typed = renamedFrom ? QString::fromStdString(*renamedFrom) : QString();
  for (;;) {
    // Each round reopens the box with what was last typed, so a rejected name can be corrected
    // rather than typed again.
    TfrmKPlayers2 box(this, renamedFrom ? TfrmKPlayers2::TMode::Edit : TfrmKPlayers2::TMode::Add, typed);
    if (box.exec() != QDialog::Accepted) return {};
    typed = box.Name();
    const std::string name = typed.toStdString();
    const TPlayerNameProblem problem = CheckPlayerName(name, names_, renamedFrom);
    // The CleanPlayerName form is what gets returned and so what enters names_.
    if (problem == TPlayerNameProblem::None) return CleanPlayerName(name);
    view_.ShowMessage(PlayerNameMessage(problem), TMsgIcon::Information, TMsgButtons::OK);
  }
}

void TfrmKPlayers::tbNewClick() {
  const std::string name = AskName(nullptr);
  // Runs whether or not a name came back.
  UpdateButtons();
  if (name.empty()) return;
  // Shown even past the twentieth; only twenty are stored.
  names_.push_back(name);
  changed_ = true;
  // The refill sorts the new name into place and selects it.
  FillList(name);
}

void TfrmKPlayers::tbEditClick() {
  const std::string selected = SelectedName();
  // Edit with nothing selected does nothing.
  if (!selected.empty()) Rename(selected);
  UpdateButtons();
}

void TfrmKPlayers::Rename(const std::string& oldName) {
  const std::string name = AskName(&oldName);
  if (name.empty()) return;
  // Only the first exact match is replaced.
  for (std::string& entry : names_)
    if (entry == oldName) {
      entry = name;
      break;
    }
  changed_ = true;
  // starting_ follows the rename, so Cancel still saves the renamed current player and Delete
  // still protects it.
  if (SameName(oldName, starting_)) starting_ = name;
  FillList(name);

  // The counter is shown only while the files are renamed; progress.Show sets it to each value
  // RenamePlayer reports.
  lblProgressCount->setText(QStringLiteral("0"));
  lblProgress->show();
  lblProgressCount->show();
  TProgressLabel progress;
  progress.Show = [this](int64_t value) {
    lblProgressCount->setText(QString::number(value));
    lblProgressCount->repaint();
    // ExcludeUserInputEvents lets the label repaint during the rename without letting clicks or
    // keys reach the dialog halfway through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  TFailures failures;
  {
    // The braces end TBusyCursor's lifetime before the failures and the message are shown.
    TBusyCursor busy(view_);
    RenamePlayer(ApplicationConfig().DataFolderPath, oldName, &progress, name, failures);
  }
  lblProgress->hide();
  lblProgressCount->hide();
  ShowFailures(view_, failures);
  // The renamed message follows any failures in every case.
  view_.ShowMessage(kMsgPlayerRenamed, TMsgIcon::Information, TMsgButtons::OK);
}

void TfrmKPlayers::tbDeleteClick() {
  const std::string selected = SelectedName();
  if (selected.empty()) return;
  // This is checked here as well as in UpdateButtons because the Delete key calls this method
  // directly.
  if (SameName(selected, starting_)) {
    view_.ShowMessage(kMsgCannotDeleteCurrentPlayer, TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  if (view_.ShowMessage(kMsgConfirmDeletePlayer, TMsgIcon::Warning, TMsgButtons::OKCancel) != TMsgAnswer::OK)
    return;
  TFailures failures;
  {
    TBusyCursor busy(view_);
    // The values are deleted first; the name leaves names_ afterwards even when failures were
    // reported.
    failures = DeletePlayerValues(game_, selected);
  }
  ShowFailures(view_, failures);
  for (auto it = names_.begin(); it != names_.end(); ++it)
    if (*it == selected) {
      names_.erase(it);
      break;
    }
  changed_ = true;
  // After a delete the first name, row 0 of the sorted list, becomes the selection.
  FillList(names_.empty() ? std::string() : names_.front());
  if (!names_.empty()) lstPlayers->setCurrentRow(0);
  UpdateButtons();
}

bool TfrmKPlayers::NamesAreValid() {
  // Only the first forbidden name is handled per call. The rename box opened for it may change
  // names_, yet false is still returned, so the caller stops and the next attempt checks the list
  // again.
  const std::optional<std::string> wrong = FindForbiddenPlayerName(names_);
  if (!wrong) return true;
  view_.ShowMessage(RenameForbiddenNameMessage(*wrong), TMsgIcon::Information, TMsgButtons::OK);
  FillList(*wrong);
  Rename(*wrong);
  UpdateButtons();
  return false;
}

void TfrmKPlayers::btnSelectClick() {
  const std::string selected = SelectedName();
  if (selected.empty()) {
    view_.ShowMessage(kMsgSelectPlayer, TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  // A forbidden name blocks selection; after its rename the player must press Select again.
  if (!NamesAreValid()) return;
  // Worked out before ChoosePlayer, and used afterwards to repaint only when the player really
  // changed.
  const bool changedPlayer = !SameName(selected, starting_);
  // If ChoosePlayer refuses, the dialog stays open and nothing is saved.
  if (!ChoosePlayer(game_, starting_, selected)) return;
  // Save sets saved_ before accept, so done does not save a second time with starting_.
  Save(selected);
  accept();
  // The repaint comes after accept has hidden the dialog.
  if (changedPlayer) view_.RepaintWindow();
}

void TfrmKPlayers::done(int result) {
  // Cancel, Esc and the close box keep the list with the starting player,
  // once every name may be stored.
  if (!saved_) {
    // Returning without the base done keeps the dialog open, so a forbidden name also blocks
    // Cancel, Esc and the close box until it is renamed.
    if (!NamesAreValid()) return;
    Save(starting_);
  }
  C_TAdvancedForm::done(result);
}

void TfrmKPlayers::Save(const std::string& player) {
  saved_ = true;
  // The list is passed only when changed_ is set, so an untouched list is not written back.
  SavePlayerChoice(game_, view_, player, changed_ ? &names_ : nullptr);
}

void ShowPlayersDialog(QWidget* owner, TSudoku_Interface& game, TGameView& view) {
  TfrmKPlayers dialog(owner, game, view);
  dialog.exec();
}
