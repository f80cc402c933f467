/*
 * Lets the player choose which items a bar or menu holds, in what order, and where group lines
 * fall. The bar box picks a bar, and its item links come from the host; the bar and the chosen
 * category together decide which commands are offered. Each edit copies links_, changes the copy
 * and hands it to Apply, which stores it through the host and rebuilds both lists, so links_ and
 * the lists show what the host holds. RefreshButtons enables the buttons from the current row and
 * links_.
 */
#include "dialogs/customize_bars_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <algorithm>

#include "mainwindow/action_table.h"
#include "mainwindow/toolbar_images.h"

namespace {

// kRoleName holds an item's or category's name; kRoleBeginGroup holds the group flag that the
// delegate reads.
constexpr int kRoleName = Qt::UserRole;
constexpr int kRoleBeginGroup = Qt::UserRole + 1;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Returns the widget it was given, so creating, naming and placing a widget fit in one expression.
template <typename T>
T* Placed(T* widget, const char* name, const QRect& at) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(at);
  return widget;
}

// An item as the lists show it: its caption without the "(&X)" of the menus;
// the tool tip where the caption says nothing (the clear button); the level
// button apart from the level submenu, the digit buttons apart from digits.
QString ItemCaption(const TMainAction& row) {
  if (row.Kind == TActionKind::LevelButton) return Utf8("级别按钮");
  QString caption = Utf8(row.Caption).trimmed();
  if (caption.isEmpty()) caption = Utf8(row.ToolTip);
  if (caption.size() == 1 && caption.at(0).isDigit()) return Utf8("数字键 ") + caption;
  // A parenthesised accelerator such as "(&S)" is removed first, then any ampersand left over, so
  // "&Tools" becomes "Tools".
  caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  caption.remove(QLatin1Char('&'));
  return caption;
}

// The item's icon; an empty one of the same size where it has none, so the
// captions of a list stand in one column.
QIcon ItemIcon(const TMainAction& row) {
  const QIcon icon = IconOf(row.Icon);
  if (!icon.isNull()) return icon;
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

// A group line drawn above the items that begin a group, as the bar shows it.
class TGroupLineDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the normal item first. For items flagged as beginning a group, it then draws a one-pixel
  // line in the palette's Mid colour along the item's top edge, inset 2 pixels on each side.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kRoleBeginGroup).toBool()) return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Mid), 1));
    painter->drawLine(option.rect.left() + 2, option.rect.top(), option.rect.right() - 2, option.rect.top());
    painter->restore();
  }
};

}  // namespace

TfrmKCustomizeBars::TfrmKCustomizeBars(QWidget* owner, TCustomizeBarsHost host)
    : C_TAdvancedForm(owner), host_(std::move(host)) {
  setObjectName(QStringLiteral("frmKCustomizeBars"));
  setWindowTitle(Utf8("定制工具栏和菜单"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* barsLabel = Placed(new QLabel(Utf8("工具栏和菜单(&B):"), this), "lblBars", QRect(10, 10, 250, 18));
  cboBars = Placed(new QComboBox(this), "cboBars", QRect(10, 30, 250, 24));
  // Each entry stores the bar's name as its data, and CurrentBar reads it back.
  for (const TCustomBar& bar : CustomBars()) cboBars->addItem(Utf8(bar.Caption), QString::fromLatin1(bar.Name));
  barsLabel->setBuddy(cboBars);
  lstBarItems = Placed(new QListWidget(this), "lstBarItems", QRect(10, 62, 250, 290));
  lstBarItems->setItemDelegate(new TGroupLineDelegate(lstBarItems));
  lstBarItems->setIconSize(QSize(16, 16));

  btnAdd = Placed(new QPushButton(Utf8("<< 添加(&A)"), this), "btnAdd", QRect(270, 62, 100, 27));
  btnRemove = Placed(new QPushButton(Utf8("删除(&R)"), this), "btnRemove", QRect(270, 97, 100, 27));
  btnMoveUp = Placed(new QPushButton(Utf8("上移(&U)"), this), "btnMoveUp", QRect(270, 142, 100, 27));
  btnMoveDown = Placed(new QPushButton(Utf8("下移(&D)"), this), "btnMoveDown", QRect(270, 177, 100, 27));
  chkBeginGroup = Placed(new QCheckBox(Utf8("分组线(&G)"), this), "chkBeginGroup", QRect(272, 222, 100, 22));
  chkBeginGroup->setToolTip(Utf8("在这一项前面画一条分组线"));
  btnResetBar = Placed(new QPushButton(Utf8("重置(&S)"), this), "btnResetBar", QRect(270, 325, 100, 27));
  btnResetBar->setToolTip(Utf8("这个工具栏或菜单恢复原来的项目"));

  auto* categoriesLabel = Placed(new QLabel(Utf8("类别(&C):"), this), "lblCategories", QRect(380, 10, 200, 18));
  lstCategories = Placed(new QListWidget(this), "lstCategories", QRect(380, 30, 200, 150));
  for (const TItemCategory& category : ItemCategories()) {
    auto* item = new QListWidgetItem(Utf8(category.Caption), lstCategories);
    item->setData(kRoleName, QString::fromLatin1(category.Id));
  }
  categoriesLabel->setBuddy(lstCategories);
  auto* commandsLabel = Placed(new QLabel(Utf8("命令(&M):"), this), "lblCommands", QRect(380, 188, 200, 18));
  lstCommands = Placed(new QListWidget(this), "lstCommands", QRect(380, 208, 200, 144));
  lstCommands->setIconSize(QSize(16, 16));
  commandsLabel->setBuddy(lstCommands);

  btnClose = Placed(new QPushButton(Utf8("关闭"), this), "btnClose", QRect(490, 366, 90, 27));
  btnClose->setDefault(true);

  // Changing the bar selects its first item and rebuilds the commands, because both what fits and
  // what is already on the bar change.
  connect(cboBars, &QComboBox::currentIndexChanged, this, [this] {
    ShowBarItems(0);
    ShowCommands();
  });
  connect(lstBarItems, &QListWidget::currentRowChanged, this, [this] { RefreshButtons(); });
  connect(lstCategories, &QListWidget::currentRowChanged, this, [this] { ShowCommands(); });
  connect(lstCommands, &QListWidget::currentRowChanged, this, [this] { RefreshButtons(); });
  // A double-click on a command adds it, the same as the Add button.
  connect(lstCommands, &QListWidget::itemDoubleClicked, this, [this] { btnAddClick(); });
  connect(btnAdd, &QPushButton::clicked, this, &TfrmKCustomizeBars::btnAddClick);
  connect(btnRemove, &QPushButton::clicked, this, &TfrmKCustomizeBars::btnRemoveClick);
  connect(btnMoveUp, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(btnMoveDown, &QPushButton::clicked, this, [this] { Move(1); });
  connect(chkBeginGroup, &QCheckBox::clicked, this, &TfrmKCustomizeBars::chkBeginGroupClick);
  connect(btnResetBar, &QPushButton::clicked, this, &TfrmKCustomizeBars::btnResetBarClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

  // Filling the bar box happened before its signal was connected, so the first bar's items are
  // shown here by an explicit call. The first category is selected first, because OfferedItems
  // offers nothing without a current category.
  lstCategories->setCurrentRow(0);
  ShowBarItems(0);
  ShowCommands();
  setFixedSize(590, 403);
  FormCreated();
}

std::string TfrmKCustomizeBars::CurrentBar() const { return cboBars->currentData().toString().toStdString(); }

// Reloads links_ from the host and rebuilds the list. An item missing from the main action table
// shows its raw name with no icon. The selection is clamped into range: asking for row 3 of three
// items selects row 2. With no links, nothing is selected.
void TfrmKCustomizeBars::ShowBarItems(int selected) {
  links_ = host_.Links(CurrentBar());
  lstBarItems->clear();
  for (const TItemLink& link : links_) {
    const TMainAction* row = FindMainAction(link.ItemName);
    auto* item = new QListWidgetItem(lstBarItems);
    item->setText(row ? ItemCaption(*row) : QString::fromStdString(link.ItemName));
    if (row) item->setIcon(ItemIcon(*row));
    item->setData(kRoleName, QString::fromStdString(link.ItemName));
    item->setData(kRoleBeginGroup, link.BeginGroup);
  }
  if (!links_.empty()) lstBarItems->setCurrentRow(std::clamp(selected, 0, static_cast<int>(links_.size()) - 1));
  RefreshButtons();
}

// Returns the commands of the current category that fit the current bar, in the order of the main
// action table. The result is empty when the bar is unknown or no category is selected.
std::vector<std::string> TfrmKCustomizeBars::OfferedItems() const {
  std::vector<std::string> names;
  const TCustomBar* bar = FindCustomBar(CurrentBar());
  const QListWidgetItem* category = lstCategories->currentItem();
  if (!bar || !category) return names;
  const std::string id = category->data(kRoleName).toString().toStdString();
  for (const TMainAction& row : MainActions())
    if (id == ItemCategory(row) && ItemFitsBar(row.Name, *bar)) names.push_back(row.Name);
  return names;
}

void TfrmKCustomizeBars::ShowCommands() {
  lstCommands->clear();
  for (const std::string& name : OfferedItems()) {
    const TMainAction& row = *FindMainAction(name);
    auto* item = new QListWidgetItem(ItemIcon(row), ItemCaption(row), lstCommands);
    item->setData(kRoleName, QString::fromStdString(name));
    // An item stands on a bar once.
    const bool onBar =
        std::any_of(links_.begin(), links_.end(), [&](const TItemLink& link) { return link.ItemName == name; });
    // A command already on the bar is listed but disabled and not selectable, so Add cannot place
    // it twice.
    if (onBar) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
  }
  RefreshButtons();
}

void TfrmKCustomizeBars::RefreshButtons() {
  // row is -1 when nothing is selected; that disables Remove, both moves and the group box.
  const int row = lstBarItems->currentRow();
  const int count = static_cast<int>(links_.size());
  const QListWidgetItem* command = lstCommands->currentItem();
  btnAdd->setEnabled(command && (command->flags() & Qt::ItemIsEnabled));
  // The last item stays: a bar without items could not be found again.
  btnRemove->setEnabled(row >= 0 && count > 1);
  btnMoveUp->setEnabled(row > 0);
  btnMoveDown->setEnabled(row >= 0 && row < count - 1);
  // A group line above the first item parts nothing.
  chkBeginGroup->setEnabled(row > 0);
  chkBeginGroup->setChecked(row > 0 && links_[static_cast<size_t>(row)].BeginGroup);
}

// Takes the links by value. After SetLinks, ShowBarItems reads them back, so the list shows what
// the host kept. The commands are rebuilt because which of them are on the bar has changed.
void TfrmKCustomizeBars::Apply(std::vector<TItemLink> links, int selected) {
  host_.SetLinks(CurrentBar(), links);
  ShowBarItems(selected);
  ShowCommands();
}

void TfrmKCustomizeBars::btnAddClick() {
  const QListWidgetItem* command = lstCommands->currentItem();
  if (!command || !(command->flags() & Qt::ItemIsEnabled)) return;
  // Below the chosen item, or at the end.
  const int at = lstBarItems->currentRow() < 0 ? static_cast<int>(links_.size()) : lstBarItems->currentRow() + 1;
  std::vector<TItemLink> links = links_;
  links.insert(links.begin() + at, {command->data(kRoleName).toString().toStdString(), false});
  Apply(std::move(links), at);
}

void TfrmKCustomizeBars::btnRemoveClick() {
  const int row = lstBarItems->currentRow();
  if (row < 0 || links_.size() <= 1) return;
  std::vector<TItemLink> links = links_;
  links.erase(links.begin() + row);
  // The same row stays selected, which lands on the item that followed, or is clamped to the new
  // last item.
  Apply(std::move(links), row);
}

// Swaps the selected item with its neighbour step rows away; group flags travel with their items.
// A target out of range does nothing, and the selection follows the moved item.
void TfrmKCustomizeBars::Move(int step) {
  const int row = lstBarItems->currentRow();
  const int to = row + step;
  if (row < 0 || to < 0 || to >= static_cast<int>(links_.size())) return;
  std::vector<TItemLink> links = links_;
  std::swap(links[static_cast<size_t>(row)], links[static_cast<size_t>(to)]);
  Apply(std::move(links), to);
}

// Connected to clicked, which fires only on the player's click, so the setChecked calls in
// RefreshButtons never come here.
void TfrmKCustomizeBars::chkBeginGroupClick(bool checked) {
  const int row = lstBarItems->currentRow();
  if (row <= 0) return;
  std::vector<TItemLink> links = links_;
  links[static_cast<size_t>(row)].BeginGroup = checked;
  Apply(std::move(links), row);
}

void TfrmKCustomizeBars::btnResetBarClick() {
  const TCustomBar* bar = FindCustomBar(CurrentBar());
  // Restores the bar's designed items and keeps the row selected. With no row selected (-1), the
  // clamp in ShowBarItems selects row 0.
  if (bar) Apply(DesignedItemLinks(*bar), lstBarItems->currentRow());
}

void ShowCustomizeBarsDialog(QWidget* owner, const TCustomizeBarsHost& host) {
  // The dialog runs modally on the stack; the host is copied into it through the constructor's
  // by-value parameter.
  TfrmKCustomizeBars dialog(owner, host);
  dialog.exec();
}
