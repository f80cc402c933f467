#pragma once
// The players dialog: the sorted list of players, adding, renaming (carried
// through every statistics file), deleting (the player's statistics go too)
// and choosing the current player. Whatever way it closes, the list is kept;
// the current player changes only by "选择".
#include <QString>
#include <string>
#include <vector>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TGameView;

class TfrmKPlayers : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKPlayers(QWidget* owner, TSudoku_Interface& game, TGameView& view);

  // The names as the list shows them, in its order.
  std::vector<std::string> Names() const;
  // The current player at opening, following its renames.
  const std::string& StartingPlayer() const { return starting_; }

  QLabel* lblPlayers = nullptr;
  QListWidget* lstPlayers = nullptr;
  QToolButton* tbNew = nullptr;
  QToolButton* tbEdit = nullptr;
  QToolButton* tbDelete = nullptr;
  QLabel* lblProgress = nullptr;
  QLabel* lblProgressCount = nullptr;
  QPushButton* btnSelect = nullptr;
  QPushButton* btnCancel = nullptr;

  void tbNewClick();
  void tbEditClick();
  void tbDeleteClick();
  void btnSelectClick();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

private:
  void UpdateButtons();
  std::string SelectedName() const;
  void FillList(const std::string& select);
  // Asks for a name until one passes or the name box is cancelled; empty
  // on cancel. `renamedFrom` is the player renamed, or null for a new one.
  std::string AskName(const std::string* renamedFrom);
  void Rename(const std::string& oldName);
  // A stored name with a forbidden character is shown and opened for a
  // rename; false when there was one.
  bool NamesAreValid();
  void Save(const std::string& player);

  TSudoku_Interface& game_;
  TGameView& view_;
  std::vector<std::string> names_;
  std::string starting_;
  bool changed_ = false;
  bool saved_ = false;
};

// Opens the players dialog modally over `owner`.
void ShowPlayersDialog(QWidget* owner, TSudoku_Interface& game, TGameView& view);
