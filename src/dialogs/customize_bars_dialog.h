#pragma once
// The bars dialog ("定制..." at the end of the toolbars' menu): the player
// picks the main toolbar or one of the menus, sees its items, adds commands
// from the item categories, removes items, moves them up and down, puts a
// group line before an item or takes it away, and resets the bar to its
// designed items. Every change shows on the window at once; the window
// stores the bars in "tb_data.dat" when it closes. A bar keeps at least one
// item.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "components/advanced_form.h"
#include "mainwindow/toolbar_layout.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

// What the dialog asks of the main window.
struct TCustomizeBarsHost {
  // A bar's items as the window now shows them.
  std::function<std::vector<TItemLink>(const std::string& bar)> Links;
  // Builds the bar from links at once on the window.
  std::function<void(const std::string& bar, const std::vector<TItemLink>& links)> SetLinks;
};

class TfrmKCustomizeBars : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKCustomizeBars(QWidget* owner, TCustomizeBarsHost host);

  // The bar chosen in cboBars (a name of CustomBars()).
  std::string CurrentBar() const;
  // The item names of the chosen category that can be added to the chosen
  // bar, in the order shown.
  std::vector<std::string> OfferedItems() const;

  QComboBox* cboBars = nullptr;
  QListWidget* lstBarItems = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnMoveUp = nullptr;
  QPushButton* btnMoveDown = nullptr;
  QCheckBox* chkBeginGroup = nullptr;
  QPushButton* btnResetBar = nullptr;
  QListWidget* lstCategories = nullptr;
  QListWidget* lstCommands = nullptr;
  QPushButton* btnClose = nullptr;

private:
  // The chosen bar's items shown again from the window, `selected` chosen.
  void ShowBarItems(int selected);
  // The chosen category's commands that fit the bar; those on it greyed.
  void ShowCommands();
  void RefreshButtons();
  // Hands new links to the window and shows what it made of them.
  void Apply(std::vector<TItemLink> links, int selected);

  void btnAddClick();
  void btnRemoveClick();
  void Move(int step);
  void chkBeginGroupClick(bool checked);
  void btnResetBarClick();

  TCustomizeBarsHost host_;
  std::vector<TItemLink> links_;  // the chosen bar as the window shows it
};

// Runs the dialog, modal.
void ShowCustomizeBarsDialog(QWidget* owner, const TCustomizeBarsHost& host);
