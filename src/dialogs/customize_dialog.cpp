/*
 * Builds and runs the game's customize dialog, whose four tabs cover general options, the grid
 * image set, the board background and the sounds. The constructor builds the pages, saves the live
 * background settings and score type, then loads every control from the preferences and the live
 * game; the three trees keep each entry's kind, random mark and sound state in item data roles.
 * Choices on the grid page reach the board's renderer at once, and the preview buttons also apply
 * the chosen background. OK writes the preferences and the live game fields. Closing by any other
 * path puts the saved background and score type back, and every close fits the board again.
 * ShowCustomizeDialog runs the dialog modally and opens it again after each winning-animation
 * preview.
 */
#include "dialogs/customize_dialog.h"

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "board/background_paint.h"
#include "board/board_canvas.h"
#include "board/pack_lists.h"
#include "engine/cell_geometry.h"
#include "platform/resource_module.h"
#include "shared/game_view.h"
#include "shared/number_format.h"
#include "storage/app_config.h"
#include "storage/preferences.h"

namespace {

// Texts passed to the game view's ShowMessage; the yes/no ones guard actions that change many
// entries, delete a stored picture or reset the bars.
const char* const kMsgSelectBackground = "Please select a Background.";
const char* const kMsgSelectAll = "选择全部?";
const char* const kMsgClearAll = "清除所有?";
const char* const kMsgDeleteBackground = "Are you sure you want to delete this background?";
const char* const kMsgResetToolbars = "Are you sure you want to reset the changes made to the Toolbars and Menu?";
// The text of the first top-level background entry, which holds the customized pictures; it is
// also the heading that FillCustomizedGroup gives those pictures for the stored-mark lookup.
const char* const kCustomizedGroup = "定制";
// Shown as the only child of the customized group while no picture is stored; a double click on it
// opens the picture chooser.
const char* const kPlaceholder = "(Double click to add a background)";
// Alternating name and pattern parts separated by '|'; PictureFilters turns them into file-dialog
// name filters.
const char* const kPictureFilter =
    "全部影像文件|*.jpg;*.jpeg;*.bmp|点阵图(*.bmp)|*.bmp|JPG 文件(*.jpg, *.jpeg)|*.jpg;*.jpeg";
// The play button of a sound asks for this name to stop: no wave has it.
const char* const kStopSound = "_t1dz";

// Shown in the animation combo in this order; the chosen text itself is stored as the animation
// preference and passed to the preview.
const char* const kWinningAnimations[] = {"(Random)",      "Festoons",   "Circles", "Lines", "Open order",
                                          "Left to right", "Up to down", "(None)"};
// The index of the last entry in kWinningAnimations; choosing it disables the preview button and
// the time controls.
constexpr int kNoAnimationIndex = 7;
// One click on a spin arrow moves the time by this many seconds; it is also what a typed 0
// becomes.
constexpr int kWinningTimeStep = 10;
// StepWinningTime clamps the time to 0 through this value.
constexpr int kWinningTimeMax = 990;
// Used when the time box does not hold a number.
constexpr int kDefaultWinningTime = 30;

// The size list, first entry automatic, and the size codes of the others.
const char* const kTileSizes[] = {"自动的(推荐)", "大的", "正常", "中等的", "小的"};
// Index-aligned with kTileSizes; entry 0 is never read as a code, because ChosenSizeCode asks the
// renderer for the automatic size at index 0 and LoadValues only matches from index 1.
const char* const kTileSizeCodes[] = {"", "S", "B", "M", "N"};

// What the tree items carry besides their text.
constexpr int kRoleKind = Qt::UserRole;
// Only entries that can be selected get a mark; MarkOf reads an item without one as ' '.
constexpr int kRoleMark = Qt::UserRole + 1;      // 'y', 'n' or ' '
constexpr int kRoleSoundOn = Qt::UserRole + 2;   // a sound event is enabled
// Only event entries carry this role, so a valid value is how the sound code tells an event from
// its heading.
constexpr int kRoleSoundEvent = Qt::UserRole + 3;  // index into kSoundEvents

// The sound events in tree order: the heading, the entry and its kind, the
// wave the play button plays, the preference and the live game's switch.
struct TSoundEvent {
  // Events with the same heading text share one top-level item, created by the first of them.
  const char* Heading;
  const char* Text;
  // Stored as the item's kind; every value is positive, so sound entries count as selectable.
  int Kind;
  // The name handed to the canvas's PlaySound by the play button.
  const char* Wave;
  const TYesNoPref* Pref;
  // A pointer to a member of the live game, read by PrepareFirstShowing and written by btnOKClick.
  bool TSudoku_Interface::*Live;
};
// The array index is stored in each entry's kRoleSoundEvent role, so reordering the array changes
// which preference and switch an entry maps to.
const TSoundEvent kSoundEvents[] = {
    {"Actions", "New game", 1, "New", &Pref::Sounds_NewGame, &TSudoku_Interface::SoundsNewGame},
    {"Actions", "Place a number", 5, "Place_a_number", &Pref::Sounds_Place_a_Number,
     &TSudoku_Interface::SoundsPlaceNumber},
    {"Actions", "Redo", 2, "Redo", &Pref::Sounds_Redo, &TSudoku_Interface::SoundsRedo},
    {"Actions", "Restart game", 3, "Restart", &Pref::Sounds_Restart, &TSudoku_Interface::SoundsRestart},
    {"Actions", "Undo", 4, "Undo", &Pref::Sounds_Undo, &TSudoku_Interface::SoundsUndo},
    {"Dialog box", "About", 6, "About", &Pref::Sounds_About, &TSudoku_Interface::SoundsAbout},
    {"Dialog box", "高分榜", 7, "Hi_Scor", &Pref::Sounds_HiScores, &TSudoku_Interface::SoundsHiScores},
    {"System", "输入高分榜?", 8, "Scores", &Pref::Sounds_NewHiScores, &TSudoku_Interface::SoundsNewHiScores},
    {"System", "Game won (applause)", 9, "Won", &Pref::Sounds_GameWon, &TSudoku_Interface::SoundsGameWon},
};

QString Utf8(const char* text) { return QString::fromUtf8(text); }
QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// Sets the object name and returns the same pointer, so a widget can be created, named and
// assigned in one expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* text, const QRect& at) {
  auto* label = new QLabel(Utf8(text), parent);
  label->setGeometry(at);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, const QRect& at) {
  auto* button = Named(new QPushButton(Utf8(text), parent), name);
  button->setGeometry(at);
  return button;
}

// A null item counts as a heading, so callers can pass currentItem() without checking it.
int KindOf(const QTreeWidgetItem* item) { return item ? item->data(0, kRoleKind).toInt() : kKindHeading; }
// Pictures and sets are chosen; everything else is a heading.
bool Selectable(int kind) { return kind > 0 || kind == kKindCustomizedPicture || kind == kKindPackPicture; }
bool Selectable(const QTreeWidgetItem* item) { return item && Selectable(KindOf(item)); }
// Returns the first character of the stored mark, or ' ' when the item has none.
char MarkOf(const QTreeWidgetItem* item) {
  const QString mark = item->data(0, kRoleMark).toString();
  return mark.isEmpty() ? ' ' : mark.at(0).toLatin1();
}

// Every item of a tree in display order.
std::vector<QTreeWidgetItem*> AllItems(const QTreeWidget* tree) {
  std::vector<QTreeWidgetItem*> items;
  // A std::function lets the lambda call itself; each parent is pushed before its children, so the
  // order matches the tree as shown with every branch expanded.
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
    items.push_back(item);
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
  return items;
}

// The play and stop buttons' pictures, drawn here.
QIcon TransportIcon(bool play) {
  // A 16 by 16 transparent image: a green triangle for play, a blue rounded square for stop. The
  // half-pixel coordinates put the one-pixel outline on whole pixels.
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x1E, 0x5A, 0x2E), 1));
  p.setBrush(play ? QColor(0x27, 0xAE, 0x60) : QColor(0x2F, 0x80, 0xED));
  if (play) {
    QPainterPath triangle;
    triangle.moveTo(4.5, 2.5);
    triangle.lineTo(13.5, 8);
    triangle.lineTo(4.5, 13.5);
    triangle.closeSubpath();
    p.drawPath(triangle);
  } else {
    p.setPen(QPen(QColor(0x1B, 0x4B, 0x8C), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 1.5, 1.5);
  }
  return QIcon(QPixmap::fromImage(image));
}

// The folder a picture dialog starts in: that of the last picture chosen.
QString& LastPictureFolder() {
  // A function-local static, so the folder is kept between dialogs for the life of the process; it
  // stays empty until the first picture is chosen.
  static QString folder;
  return folder;
}

// "Name (*.ext)|*.ext|..." as the name filters of a file dialog.
QStringList PictureFilters(const QString& filter) {
  // Pairs the parts two by two: "Pictures|*.jpg;*.bmp" becomes "Pictures (*.jpg *.bmp)". A
  // trailing part without a partner is dropped.
  QStringList filters;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation

TfrmKCustomize::TfrmKCustomize(QWidget* owner, TBoardCanvas& canvas, const TResourceModule& module,
                               TCustomizeHost host)
    : C_TAdvancedForm(owner), canvas_(canvas), module_(module), host_(std::move(host)), gpFolder_(GpFolder()) {
  // Fixed size and centred; the dialog cannot be resized because its widgets are placed at
  // absolute positions.
  setObjectName(QStringLiteral("frmKCustomize"));
  setWindowTitle(Utf8("定制"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(513, 381);
  SetCentredOnScreen(true);

  // The default chooser: a file dialog limited to existing files, starting in the given folder,
  // returning the first selected path, or an empty string on cancel.
  choosePicture_ = [](QWidget* parent, const QString& folder, const QString& filter) {
    QFileDialog box(parent);
    box.setFileMode(QFileDialog::ExistingFile);
    box.setNameFilters(PictureFilters(filter));
    box.setDirectory(folder);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return QString();
    return box.selectedFiles().first();
  };

  // The pages must exist before LoadValues fills them; the background and score type are saved
  // before any preview can change them, so done() can restore them on cancel.
  CreatePages();
  // The live values a cancel puts back.
  copy_.Background = canvas_.Background().Settings;
  copy_.ScoreType = canvas_.Game().ScoreType;
  // While loading_ is still set, changes of tree or size made during loading leave the renderer
  // alone; it is cleared only after every control holds its value.
  LoadValues();
  loading_ = false;
  FormCreated();
}

// Builds the tabs in the order general, grid, background, sounds; the page indices used with
// pgcCustomize follow this order. All signal connections are made at the end, after every widget
// exists.
void TfrmKCustomize::CreatePages() {
  pgcCustomize = Named(new QTabWidget(this), "pgcCustomize");
  pgcCustomize->setGeometry(6, 6, 501, 334);

  // --- General ----------------------------------------------------------------
  auto* general = new QWidget;
  auto* grbToolbar = new QGroupBox(Utf8("工具栏"), general);
  grbToolbar->setGeometry(8, 6, 478, 58);
  btnResetToolbar = MakeButton(grbToolbar, "btnResetToolbar", "重置工具栏...", QRect(14, 22, 130, 27));

  auto* grbWinning = new QGroupBox(Utf8("获胜动画"), general);
  grbWinning->setGeometry(8, 70, 478, 92);
  cboWinningAnim = Named(new QComboBox(grbWinning), "cboWinningAnim");
  for (const char* kind : kWinningAnimations) cboWinningAnim->addItem(Utf8(kind));
  cboWinningAnim->setGeometry(14, 24, 170, 24);
  btnWinningPreview = MakeButton(grbWinning, "btnWinningPreview", "预览(&V)", QRect(196, 22, 90, 27));
  auto* lblTime = MakeLabel(grbWinning, "时间(&T)", QRect(14, 60, 56, 20));
  edtWinningTime = Named(new QLineEdit(grbWinning), "edtWinningTime");
  edtWinningTime->setReadOnly(true);
  edtWinningTime->setAlignment(Qt::AlignRight);
  edtWinningTime->setGeometry(72, 57, 48, 24);
  lblTime->setBuddy(edtWinningTime);
  spnWinningTime = Named(new QWidget(grbWinning), "spnWinningTime");
  spnWinningTime->setGeometry(121, 57, 17, 24);
  // The two arrows stand in for a spin box beside the read-only time box; auto-repeat steps the
  // time again while an arrow is held down.
  spnWinningTimeUp = Named(new QToolButton(spnWinningTime), "spnWinningTimeUp");
  spnWinningTimeUp->setArrowType(Qt::UpArrow);
  spnWinningTimeUp->setGeometry(0, 0, 17, 12);
  spnWinningTimeUp->setAutoRepeat(true);
  spnWinningTimeDown = Named(new QToolButton(spnWinningTime), "spnWinningTimeDown");
  spnWinningTimeDown->setArrowType(Qt::DownArrow);
  spnWinningTimeDown->setGeometry(0, 12, 17, 12);
  spnWinningTimeDown->setAutoRepeat(true);
  MakeLabel(grbWinning, "秒", QRect(144, 60, 30, 20));

  MakeLabel(general, "配置撤销/重做选项:", QRect(8, 170, 478, 18));
  rgUndoOptions = Named(new QGroupBox(Utf8("撤销/重做选项"), general), "rgUndoOptions");
  rgUndoOptions->setGeometry(8, 190, 478, 104);
  // The button ids 0 to 2 are the undo mode itself: LoadValues checks the button by the game's
  // UndoMode, and the checked id is written as both the preference and the new UndoMode.
  rgUndoButtons = new QButtonGroup(this);
  const char* undoOptions[] = {"没有限制(&N)", "只一次的撤销/重做(&U)", "不可用(&S)"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(Utf8(undoOptions[i]), rgUndoOptions);
    option->setGeometry(14, 24 + i * 26, 440, 20);
    rgUndoButtons->addButton(option, i);
  }

  // The hidden boxes carry their keys' values through the dialog.
  chkTBLargeIcons = Named(new QCheckBox(general), "chkTBLargeIcons");
  chkTBFlatBtn = Named(new QCheckBox(general), "chkTBFlatBtn");
  chkShowToolTips = Named(new QCheckBox(general), "chkShowToolTips");
  chkStatusbar = Named(new QCheckBox(general), "chkStatusbar");
  chkMainPopupMenu = Named(new QCheckBox(general), "chkMainPopupMenu");
  chkPartialHiddenCard = Named(new QCheckBox(general), "chkPartialHiddenCard");
  for (QCheckBox* hidden :
       {chkTBLargeIcons, chkTBFlatBtn, chkShowToolTips, chkStatusbar, chkMainPopupMenu, chkPartialHiddenCard})
    hidden->hide();
  // Flat buttons are all this desktop draws.
  chkTBFlatBtn->setEnabled(false);
  pgcCustomize->addTab(general, Utf8("一般的(&G)"));

  // --- Grid image set -------------------------------------------------------------
  auto* grid = new QWidget;
  MakeLabel(grid, "选择栅格类型:", QRect(8, 6, 230, 18));
  trvTiles = Named(new QTreeWidget(grid), "trvTiles");
  trvTiles->setGeometry(8, 26, 230, 248);
  auto* grbTilesSample = new QGroupBox(Utf8("样本"), grid);
  grbTilesSample->setGeometry(248, 6, 238, 226);
  imgTilesBackground = Named(new QLabel(grbTilesSample), "imgTilesBackground");
  imgTilesBackground->setGeometry(8, 22, 222, 196);
  MakeLabel(grid, "栅尺寸:", QRect(248, 242, 60, 20));
  cboTileSize = Named(new QComboBox(grid), "cboTileSize");
  for (const char* size : kTileSizes) cboTileSize->addItem(Utf8(size));
  cboTileSize->setGeometry(310, 240, 176, 24);
  btnPreviewTiles = MakeButton(grid, "btnPreviewTiles", "预览", QRect(396, 270, 90, 27));
  chkRandomCard = Named(new QCheckBox(Utf8("随机的分布(&R)"), grid), "chkRandomCard");
  chkRandomCard->setGeometry(8, 276, 200, 20);
  // Never shown, but LoadValues sets it from the preferences and WritePreferences writes it back,
  // so the stored value survives the dialog.
  chkRandomCard->hide();
  pgcCustomize->addTab(grid, Utf8("栅格(&G)"));

  // --- Background ---------------------------------------------------------------------
  auto* background = new QWidget;
  MakeLabel(background, "选择一个背景:", QRect(8, 6, 230, 18));
  trvBackGrounds = Named(new QTreeWidget(background), "trvBackGrounds");
  trvBackGrounds->setGeometry(8, 26, 230, 248);
  // The custom policy makes right clicks emit customContextMenuRequested, which opens
  // mnuBackgrounds.
  trvBackGrounds->setContextMenuPolicy(Qt::CustomContextMenu);
  pnlBackgroundRandom = Named(new QWidget(background), "pnlBackgroundRandom");
  // The panel's bottom edge matches the tree's, so chkRandomBackgroundClick can shorten the tree
  // to make room for it.
  pnlBackgroundRandom->setGeometry(8, 26 + 248 - 28, 230, 28);
  btnBackgroundInclude = MakeButton(pnlBackgroundRandom, "btnBackgroundInclude", "不选择", QRect(0, 2, 72, 25));
  // Checked means the current entry is excluded from the random choice; ShowBackgroundChoice keeps
  // the check and the text in step with the mark.
  btnBackgroundInclude->setCheckable(true);
  btnBackgroundAll = MakeButton(pnlBackgroundRandom, "btnBackgroundAll", "全部", QRect(78, 2, 72, 25));
  btnBackgroundClear = MakeButton(pnlBackgroundRandom, "btnBackgroundClear", "清除所有", QRect(156, 2, 74, 25));
  pnlBackgroundRandom->hide();
  auto* grbBackgroundSample = new QGroupBox(Utf8("样本"), background);
  grbBackgroundSample->setGeometry(248, 6, 238, 236);
  lblBackgroundName = Named(new QLabel(grbBackgroundSample), "lblBackgroundName");
  lblBackgroundName->setGeometry(8, 20, 222, 18);
  imgBackground = Named(new QLabel(grbBackgroundSample), "imgBackground");
  imgBackground->setGeometry(8, 40, 222, 186);
  chkRandomBackground = Named(new QCheckBox(Utf8("随机的背景(&R)"), background), "chkRandomBackground");
  chkRandomBackground->setGeometry(8, 280, 230, 20);
  btnCustomizedBackgounds =
      MakeButton(background, "btnCustomizedBackgounds", "增加背景(&D)...", QRect(248, 250, 140, 27));
  btnPreviewBackgrounds = MakeButton(background, "btnPreviewBackgrounds", "预览", QRect(396, 250, 90, 27));
  mnuBackgrounds = Named(new QMenu(this), "mnuBackgrounds");
  mnuAddBackground = mnuBackgrounds->addAction(Utf8("增加定做背景..."));
  mnuDeleteBackground = mnuBackgrounds->addAction(Utf8("删除定做背景"));
  pgcCustomize->addTab(background, Utf8("背景(&B)"));

  // --- Sounds -------------------------------------------------------------------------
  auto* sounds = new QWidget;
  MakeLabel(sounds, "事件:", QRect(8, 6, 300, 18));
  trvSounds = Named(new QTreeWidget(sounds), "trvSounds");
  trvSounds->setGeometry(8, 26, 300, 248);
  MakeLabel(sounds, "预览:", QRect(320, 26, 160, 18));
  btnSoundPlay = Named(new QToolButton(sounds), "btnSoundPlay");
  btnSoundPlay->setIcon(TransportIcon(true));
  btnSoundPlay->setGeometry(320, 46, 32, 27);
  btnSoundStop = Named(new QToolButton(sounds), "btnSoundStop");
  btnSoundStop->setIcon(TransportIcon(false));
  btnSoundStop->setGeometry(356, 46, 32, 27);
  btnSounds_Add = MakeButton(sounds, "btnSounds_Add", "启用这个声音(&N)", QRect(320, 96, 166, 27));
  btnSounds_Delete = MakeButton(sounds, "btnSounds_Delete", "取消这个声音(&I)", QRect(320, 128, 166, 27));
  chkSoundsEnabled = Named(new QCheckBox(Utf8("取消全部声音(&D)"), sounds), "chkSoundsEnabled");
  chkSoundsEnabled->setGeometry(8, 280, 300, 20);
  pgcCustomize->addTab(sounds, Utf8("声音(&S)"));

  // One column, no header and single selection for every tree, so currentItem() is always the one
  // chosen entry.
  for (QTreeWidget* tree : {trvTiles, trvBackGrounds, trvSounds}) {
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setIconSize(QSize(16, 16));
  }

  btnAdvanced = MakeButton(this, "btnAdvanced", "高级(&D)..", QRect(6, 348, 90, 27));
  btnOK = MakeButton(this, "btnOK", "确定", QRect(350, 348, 75, 27));
  // The default button, so Enter goes through btnOKClick and its checks.
  btnOK->setDefault(true);
  btnCancel = MakeButton(this, "btnCancel", "取消", QRect(432, 348, 75, 27));

  connect(btnResetToolbar, &QPushButton::clicked, this, &TfrmKCustomize::btnResetToolbarClick);
  connect(cboWinningAnim, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TfrmKCustomize::cboWinningAnimChange);
  connect(edtWinningTime, &QLineEdit::textChanged, this, &TfrmKCustomize::edtWinningTimeChange);
  // Both arrows go through StepWinningTime, which clamps the result; the text change then passes
  // through edtWinningTimeChange.
  connect(spnWinningTimeUp, &QToolButton::clicked, this, [this] { StepWinningTime(kWinningTimeStep); });
  connect(spnWinningTimeDown, &QToolButton::clicked, this, [this] { StepWinningTime(-kWinningTimeStep); });
  connect(btnWinningPreview, &QPushButton::clicked, this, &TfrmKCustomize::btnWinningPreviewClick);
  connect(trvTiles, &QTreeWidget::currentItemChanged, this, [this] { ApplyGridChoice(); });
  connect(cboTileSize, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ApplyGridChoice(); });
  // Entering the grid page applies and redraws the grid choice, so the sample shows what the
  // renderer now holds.
  connect(pgcCustomize, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == kPageGrid) ApplyGridChoice();
  });
  connect(btnPreviewTiles, &QPushButton::clicked, this, &TfrmKCustomize::PreviewOnBoard);
  connect(btnPreviewBackgrounds, &QPushButton::clicked, this, &TfrmKCustomize::PreviewOnBoard);
  connect(trvBackGrounds, &QTreeWidget::currentItemChanged, this, [this] { ShowBackgroundChoice(); });
  connect(trvBackGrounds, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { trvBackGroundsDblClick(item); });
  // A right click first selects the entry under the cursor, so the delete action applies to it;
  // delete is enabled only on a customized picture.
  connect(trvBackGrounds, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* item = trvBackGrounds->itemAt(at)) trvBackGrounds->setCurrentItem(item);
    mnuDeleteBackground->setEnabled(KindOf(trvBackGrounds->currentItem()) == kKindCustomizedPicture);
    mnuBackgrounds->popup(trvBackGrounds->viewport()->mapToGlobal(at));
  });
  connect(mnuAddBackground, &QAction::triggered, this, &TfrmKCustomize::AddCustomizedBackground);
  connect(mnuDeleteBackground, &QAction::triggered, this, &TfrmKCustomize::DeleteCustomizedBackground);
  connect(btnCustomizedBackgounds, &QPushButton::clicked, this, &TfrmKCustomize::AddCustomizedBackground);
  connect(chkRandomBackground, &QCheckBox::clicked, this, &TfrmKCustomize::chkRandomBackgroundClick);
  connect(btnBackgroundInclude, &QPushButton::clicked, this, &TfrmKCustomize::btnBackgroundIncludeClick);
  // Both buttons ask first; only a Yes answer changes the marks.
  connect(btnBackgroundAll, &QPushButton::clicked, this, [this] { MarkAllBackgrounds(kMsgSelectAll, 'y'); });
  connect(btnBackgroundClear, &QPushButton::clicked, this, [this] { MarkAllBackgrounds(kMsgClearAll, 'n'); });
  connect(trvSounds, &QTreeWidget::currentItemChanged, this, [this] { ShowSoundChoice(); });
  connect(btnSounds_Add, &QPushButton::clicked, this, [this] { SetChosenSoundEnabled(true); });
  connect(btnSounds_Delete, &QPushButton::clicked, this, [this] { SetChosenSoundEnabled(false); });
  connect(chkSoundsEnabled, &QCheckBox::clicked, this, &TfrmKCustomize::chkSoundsEnabledClick);
  connect(btnSoundPlay, &QToolButton::clicked, this, &TfrmKCustomize::PlayChosenSound);
  // Playing a name that no wave has is how the sound stops.
  connect(btnSoundStop, &QToolButton::clicked, this, [this] { canvas_.PlaySound(kStopSound); });
  connect(btnAdvanced, &QPushButton::clicked, this, &TfrmKCustomize::btnAdvancedClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKCustomize::btnOKClick);
  // Cancel goes through reject(), and so through the overridden done() that restores the saved
  // background.
  connect(btnCancel, &QPushButton::clicked, this, &TfrmKCustomize::reject);
}

// ---------------------------------------------------------------------------
// The trees

QTreeWidgetItem* TfrmKCustomize::AddEntry(QTreeWidgetItem* parent, QTreeWidget* tree, const QString& text,
                                          int kind) {
  // Puts the entry under parent when given, otherwise at the top of tree; every selectable kind
  // starts with the 'y' mark.
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  item->setText(0, text);
  item->setData(0, kRoleKind, kind);
  if (Selectable(kind)) SetMark(item, 'y');
  return item;
}

// The mark lives in the item's data and shows as an icon: 'y' as included, 'n' as excluded and
// greyed, anything else with no icon and the default text colour.
void TfrmKCustomize::SetMark(QTreeWidgetItem* item, char mark) {
  item->setData(0, kRoleMark, QString(QLatin1Char(mark)));
  item->setIcon(0, mark == 'y' ? module_.Icon(QStringLiteral("TREE_INCLUDED"))
                   : mark == 'n' ? module_.Icon(QStringLiteral("TREE_EXCLUDED"))
                                 : QIcon());
  // Excluded entries are greyed; the selection draws in the highlight colour.
  if (mark == 'n') item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
  else item->setData(0, Qt::ForegroundRole, QVariant());
}

// The state lives in kRoleSoundOn; an enabled event shows the SOUND_ENABLED bitmap, a disabled one
// shows no icon.
void TfrmKCustomize::SetSoundEnabled(QTreeWidgetItem* item, bool enabled) {
  item->setData(0, kRoleSoundOn, enabled);
  item->setIcon(0, enabled ? QIcon(QPixmap::fromImage(module_.Image(QStringLiteral("SOUND_ENABLED"),
                                                                    TResourceKind::Bitmap)))
                           : QIcon());
}

// Adds the entries of each pack section read from gpFolder_. A section with a heading goes under a
// top-level item of that text, and one without goes to the top level.
void TfrmKCustomize::AddPackEntries(QTreeWidget* tree, const std::string& kind) {
  for (const TPackSection& section : ReadPackSections(gpFolder_, kind)) {
    QTreeWidgetItem* heading = nullptr;
    const QString headingText = FromStd(section.Heading);
    if (!headingText.isEmpty()) {
      // Only a top-level item that already has children is reused as the heading, so an entry
      // whose text matches the heading is not taken for it.
      for (int i = 0; i < tree->topLevelItemCount() && !heading; ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (top->text(0) == headingText && top->childCount() > 0) heading = top;
      }
      if (!heading) heading = AddEntry(nullptr, tree, headingText, kKindHeading);
    }
    for (const std::string& line : section.Entries) {
      // The text after the first '='; a line with no '=' keeps all of its text, since npos + 1
      // wraps to 0.
      const QString text = FromStd(line.substr(line.find('=') + 1));
      auto* item = new QTreeWidgetItem;
      item->setText(0, text);
      item->setData(0, kRoleKind, kKindPackPicture);
      SetMark(item, 'y');
      // Alphabetical among the heading's children.
      const int count = heading ? heading->childCount() : tree->topLevelItemCount();
      int at = 0;
      while (at < count) {
        const QTreeWidgetItem* other = heading ? heading->child(at) : tree->topLevelItem(at);
        if (heading && QString::compare(other->text(0), text, Qt::CaseInsensitive) > 0) break;
        ++at;
      }
      if (heading) heading->insertChild(at, item);
      else tree->addTopLevelItem(item);
    }
    // Expanded so pack entries are visible and AllItems order matches what the player sees.
    if (heading) heading->setExpanded(true);
  }
}

// The built-in sets use kinds 1 and 2, which are the set numbers the renderer takes; pack sets
// follow with kKindPackPicture.
void TfrmKCustomize::FillTiles() {
  AddEntry(nullptr, trvTiles, QStringLiteral("Plain"), 1);
  AddEntry(nullptr, trvTiles, QStringLiteral("3D Font"), 2);
  AddPackEntries(trvTiles, kPackKindTables);
}

// The customized group must be the first top-level item, because FillCustomizedGroup and the add
// and delete actions look it up at index 0.
void TfrmKCustomize::FillBackgrounds() {
  AddEntry(nullptr, trvBackGrounds, Utf8(kCustomizedGroup), kKindCustomizedGroup);
  FillCustomizedGroup();
  for (const TBuiltInBackground& picture : BuiltInBackgrounds())
    AddEntry(nullptr, trvBackGrounds, QString::fromLatin1(picture.Name), picture.Number);
  AddPackEntries(trvBackGrounds, kPackKindBackgrounds);
}

void TfrmKCustomize::FillCustomizedGroup() {
  // Assumes FillBackgrounds has put the group at index 0; the method runs again after each add or
  // delete.
  QTreeWidgetItem* group = trvBackGrounds->topLevelItem(0);
  // Marks given in the dialog stay with their pictures; new ones take the stored mark.
  std::vector<TRandomChoiceEntry> kept;
  // Saves the marks of the pictures now shown, so a mark changed in the dialog survives the
  // refill.
  for (int i = 0; i < group->childCount(); ++i)
    if (KindOf(group->child(i)) == kKindCustomizedPicture)
      kept.push_back({group->child(i)->text(0).toStdString(), kKindCustomizedPicture, MarkOf(group->child(i)), {}});
  // Removes and deletes every child, the placeholder included, before the list is read again.
  qDeleteAll(group->takeChildren());

  std::vector<TRandomChoiceEntry> pictures;
  // Every stored picture starts marked 'y' under the customized heading; stored random-choice
  // marks then override that.
  for (const std::string& picture : Preferences().ReadSlotList(Pref::Customized_Backgrounds))
    pictures.push_back({picture, kKindCustomizedPicture, 'y', kCustomizedGroup});
  ApplyStoredMarks(pictures, ApplicationConfig().DataFolderPath, kRandomSectionBackgrounds);
  for (TRandomChoiceEntry& picture : pictures) {
    // A mark still held in the dialog for the same text wins over the stored one; a newly added
    // picture has no such entry and keeps its stored or default mark.
    for (const TRandomChoiceEntry& old : kept)
      if (old.Text == picture.Text) picture.Mark = old.Mark;
    SetMark(AddEntry(group, nullptr, FromStd(picture.Text), kKindCustomizedPicture), picture.Mark);
  }
  // With no stored picture the group still holds one child, the placeholder, which cannot be
  // selected.
  if (pictures.empty()) AddEntry(group, nullptr, QString::fromLatin1(kPlaceholder), kKindPlaceholder);
  group->setExpanded(true);
}

// Builds the event tree from kSoundEvents, reusing a top-level heading when one with the same text
// already exists.
void TfrmKCustomize::FillSounds() {
  for (int i = 0; i < static_cast<int>(std::size(kSoundEvents)); ++i) {
    const TSoundEvent& event = kSoundEvents[i];
    QTreeWidgetItem* heading = nullptr;
    for (int t = 0; t < trvSounds->topLevelItemCount() && !heading; ++t)
      if (trvSounds->topLevelItem(t)->text(0) == Utf8(event.Heading)) heading = trvSounds->topLevelItem(t);
    if (!heading) heading = AddEntry(nullptr, trvSounds, Utf8(event.Heading), kKindHeading);
    QTreeWidgetItem* item = AddEntry(heading, nullptr, Utf8(event.Text), event.Kind);
    // AddEntry gave the positive kind a 'y' mark; it is removed so sound entries show no mark
    // icon.
    item->setData(0, kRoleMark, QVariant());  // sounds carry no random mark
    item->setData(0, kRoleSoundEvent, i);
    // Every event starts enabled here; PrepareFirstShowing sets the real states from the live
    // game.
    SetSoundEnabled(item, true);
    heading->setExpanded(true);
  }
}

// Lists the selectable grid entries in AllItems order with their kind, mark and parent text;
// LoadValues relies on this order matching its own walk of the tree.
std::vector<TRandomChoiceEntry> TfrmKCustomize::TableEntries() const {
  std::vector<TRandomChoiceEntry> entries;
  for (const QTreeWidgetItem* item : AllItems(trvTiles))
    if (Selectable(item))
      entries.push_back({item->text(0).toStdString(), KindOf(item), MarkOf(item),
                         item->parent() ? item->parent()->text(0).toStdString() : std::string()});
  return entries;
}

// The same for backgrounds, but without the heading text.
std::vector<TRandomChoiceEntry> TfrmKCustomize::BackgroundEntries() const {
  std::vector<TRandomChoiceEntry> entries;
  for (const QTreeWidgetItem* item : AllItems(trvBackGrounds))
    if (Selectable(item)) entries.push_back({item->text(0).toStdString(), KindOf(item), MarkOf(item), {}});
  return entries;
}

// ---------------------------------------------------------------------------
// Loading

void TfrmKCustomize::LoadValues() {
  // Reads the preferences once into a copy and takes the live game and renderer, then fills every
  // page; the trees are filled here rather than in CreatePages.
  const TPreferences prefs = Preferences();
  TSudoku_Interface& game = canvas_.Game();
  TBoardRenderer& renderer = canvas_.Renderer();

  chkTBLargeIcons->setChecked(ReadToolbarLarge(prefs));
  // Always checked; the box is disabled and hidden, and its value is written back unchanged.
  chkTBFlatBtn->setChecked(true);
  chkShowToolTips->setChecked(prefs.Read(Pref::Show_ToolTips));
  chkStatusbar->setChecked(ReadStatusbarChoice(prefs));
  chkMainPopupMenu->setChecked(prefs.Read(Pref::Show_Main_PopUp_Menu));
  chkPartialHiddenCard->setChecked(prefs.Read(Pref::Show_Partial_Hidden_Tile));
  chkRandomCard->setChecked(prefs.Read(Pref::Random_Tile_Set));

  advanced_.ConfirmQuit = prefs.Read(Pref::ConfirmQuit);
  advanced_.ConfirmQuitGame = game.ConfirmQuitGame;
  advanced_.ConfirmEnterHiScores = game.ConfirmEnterHiScores;
  advanced_.ShowGameWonDialog = prefs.Read(Pref::Show_Game_Won_Dialog_Box);
  advanced_.TipsStartUp = prefs.Read(Pref::Tips_StartUp);
  advanced_.DisableStatistics = prefs.Read(Pref::Disable_Statistics);
  advanced_.ConfirmSaveAndExit = prefs.Read(Pref::ConfirmSaveAndExit);
  advanced_.ConfirmSaveAndExitType = prefs.Read(Pref::ConfirmSaveAndExitType);
  advanced_.Cursor = prefs.Read(Pref::Cursor);

  // UndoMode 2 and 1 select their own buttons; any other value selects button 0.
  rgUndoButtons->button(game.UndoMode == 2 ? 2 : game.UndoMode == 1 ? 1 : 0)->setChecked(true);

  // An animation name not in the list falls back to the first entry.
  const int animation = cboWinningAnim->findText(FromStd(prefs.Read(Pref::Winning_Animations)));
  cboWinningAnim->setCurrentIndex(animation < 0 ? 0 : animation);
  // Called by hand because setting the index the combo already shows emits no change signal, which
  // would leave the controls in the wrong state.
  cboWinningAnimChange();
  edtWinningTime->setText(QString::number(prefs.Read(Pref::Winning_Animations_Time)));

  // Index 0, the automatic entry, is kept when the automatic preference is set or when no code
  // from index 1 on equals the renderer's size code.
  int size = 0;
  if (!prefs.Read(Pref::Automatic_Tile_Size))
    for (int i = 1; i < static_cast<int>(std::size(kTileSizeCodes)); ++i)
      if (renderer.SizeCode == kTileSizeCodes[i]) size = i;
  cboTileSize->setCurrentIndex(size);

  FillTiles();
  {
    // The entries are collected, given their stored marks, and written back to the items by
    // walking the tree again; both walks use AllItems and Selectable, so tables[next] is always
    // the same item.
    std::vector<TRandomChoiceEntry> tables = TableEntries();
    ApplyStoredMarks(tables, ApplicationConfig().DataFolderPath, kRandomSectionTables);
    size_t next = 0;
    for (QTreeWidgetItem* item : AllItems(trvTiles))
      if (Selectable(item)) SetMark(item, tables[next++].Mark);
  }
  // The first pack set whose resource name or shown text equals either stored name, ignoring case,
  // becomes the current entry; otherwise the first entry whose kind equals the renderer's set
  // number does.
  const QString customizedSet = FromStd(prefs.Read(Pref::Customized_Grid_Set));
  const QString additionalSet = FromStd(prefs.Read(Pref::Additional_Grid_Set));
  // The failure list is not read afterwards.
  TFailures none;  // the tables list is a known kind
  const std::vector<std::string> tableList = ReadPackList(gpFolder_, kPackKindTables, none);
  QTreeWidgetItem* chosenSet = nullptr;
  for (QTreeWidgetItem* item : AllItems(trvTiles)) {
    if (KindOf(item) != kKindPackPicture || chosenSet) continue;
    const QString key = FromStd(PackResourceName(tableList, item->text(0).toStdString()));
    for (const QString& named : {customizedSet, additionalSet})
      if (!named.isEmpty() && (named.compare(key, Qt::CaseInsensitive) == 0 ||
                               named.compare(item->text(0), Qt::CaseInsensitive) == 0))
        chosenSet = item;
  }
  for (QTreeWidgetItem* item : AllItems(trvTiles))
    if (!chosenSet && KindOf(item) == renderer.GridSetNumber) chosenSet = item;
  if (chosenSet) trvTiles->setCurrentItem(chosenSet);

  FillBackgrounds();
  {
    std::vector<TRandomChoiceEntry> backgrounds = BackgroundEntries();
    ApplyStoredMarks(backgrounds, ApplicationConfig().DataFolderPath, kRandomSectionBackgrounds);
    size_t next = 0;
    for (QTreeWidgetItem* item : AllItems(trvBackGrounds))
      if (Selectable(item)) SetMark(item, backgrounds[next++].Mark);
  }
  // Picks the current background in priority order: the stored customized picture by its path,
  // then the stored pack picture by its resource name, then the entry "Green" when the live
  // settings use the default, and last the entry whose kind equals the live background number.
  const std::string customizedPicture = prefs.Read(Pref::Customized_Background);
  const std::string additionalPicture = prefs.Read(Pref::Additional_Background);
  const std::vector<std::string> backgroundList = ReadPackList(gpFolder_, kPackKindBackgrounds, none);
  const TBackgroundSettings& live = canvas_.Background().Settings;
  QTreeWidgetItem* chosen = nullptr;
  const std::vector<QTreeWidgetItem*> backgrounds = AllItems(trvBackGrounds);
  if (!customizedPicture.empty())
    for (QTreeWidgetItem* item : backgrounds)
      if (!chosen && KindOf(item) == kKindCustomizedPicture &&
          CustomizedKeyToPath(item->text(0).toStdString()) == customizedPicture)
        chosen = item;
  if (!chosen && !additionalPicture.empty())
    for (QTreeWidgetItem* item : backgrounds)
      if (!chosen && KindOf(item) == kKindPackPicture &&
          PackResourceName(backgroundList, item->text(0).toStdString()) == additionalPicture)
        chosen = item;
  if (!chosen && live.DefaultBackground)
    for (QTreeWidgetItem* item : backgrounds)
      if (!chosen && item->text(0) == QLatin1String("Green")) chosen = item;
  for (QTreeWidgetItem* item : backgrounds)
    if (!chosen && KindOf(item) == live.BackgroundNumber) chosen = item;
  if (chosen) trvBackGrounds->setCurrentItem(chosen);
  ShowBackgroundChoice();

  chkRandomBackground->setChecked(game.RandomBackground);
  // Called by hand so the random panel and the tree height match the box without waiting for a
  // click.
  chkRandomBackgroundClick();
  FillSounds();
  // The box is checked when sound is off, the reverse of the game's flag.
  chkSoundsEnabled->setChecked(!game.SoundsEnabled);
  ShowSoundChoice();
}

void TfrmKCustomize::PrepareFirstShowing(int page) {
  // Called once before the first exec: gives each event the state of its live game switch,
  // disables the tree while all sounds are off, and opens the requested page.
  for (QTreeWidgetItem* item : AllItems(trvSounds)) {
    const QVariant event = item->data(0, kRoleSoundEvent);
    if (event.isValid()) SetSoundEnabled(item, canvas_.Game().*kSoundEvents[event.toInt()].Live);
  }
  const bool allOff = chkSoundsEnabled->isChecked();
  trvSounds->setEnabled(!allOff);
  ShowSoundChoice();
  pgcCustomize->setCurrentIndex(page);
  // setCurrentIndex emits no signal when the page is already current, so the grid choice is
  // applied here too.
  if (page == kPageGrid) ApplyGridChoice();
}

// ---------------------------------------------------------------------------
// The grid page

std::string TfrmKCustomize::ChosenSizeCode() const {
  // Index 0, or no selection, asks the renderer for its automatic size; any other index uses its
  // code from kTileSizeCodes.
  const int index = cboTileSize->currentIndex();
  if (index <= 0) return canvas_.Renderer().ChooseAutomaticSize();
  return kTileSizeCodes[index];
}

// Uses the tree's current item; with no item KindOf reads a heading, and the set in use is kept.
int TfrmKCustomize::ChosenSetNumber() const {
  const int kind = KindOf(trvTiles->currentItem());
  // The board draws the built-in sets only; a pack set keeps the one in use.
  return kind > 0 ? kind : canvas_.Renderer().GridSetNumber;
}

void TfrmKCustomize::ApplyGridChoice() {
  // Does nothing until the constructor has finished loading, nor while the current grid entry is a
  // heading or missing.
  if (loading_) return;
  const QTreeWidgetItem* item = trvTiles->currentItem();
  if (!Selectable(item)) return;
  TBoardRenderer& renderer = canvas_.Renderer();
  const int set = ChosenSetNumber();
  const std::string size = ChosenSizeCode();
  // Loads only when the set or the size differs from what the renderer holds, except that a pack
  // entry always loads; a load marks the grid as changed.
  if (set != renderer.GridSetNumber || size != renderer.SizeCode || KindOf(item) == kKindPackPicture) {
    gridChanged_ = true;
    renderer.LoadImageSet("0001", set, size);
  }
  DrawTilesSample();
}

void TfrmKCustomize::DrawTilesSample() {
  const TBoardRenderer& renderer = canvas_.Renderer();
  const TSudoku_Interface& game = canvas_.Game();
  // Draws on a window-coloured image of the sample label's size: the table image at (10, 10), then
  // digits over it.
  QImage sample(imgTilesBackground->size(), QImage::Format_RGB32);
  sample.fill(palette().color(QPalette::Window));
  QPainter painter(&sample);
  painter.drawImage(10, 10, renderer.TableImage());
  // The digits 1 to 6 in the first three cells of the two top rows.
  for (int digit = 1; digit <= 6; ++digit) {
    // The digits 1 to 6 fill three columns of two rows: digit 5 gives column 1, row 1.
    const int column = (digit - 1) % 3;
    const int row = (digit - 1) / 3;
    const TPoint at = CellPosition(game, column, row);
    // Cell positions are board coordinates; subtracting the grid's left and top makes them
    // relative to the table image, which is drawn at (10, 10).
    painter.drawImage(10 + at.X - game.GridLeft, 10 + at.Y - game.GridTop, renderer.DigitImage(0, digit - 1));
  }
  painter.end();
  imgTilesBackground->setPixmap(QPixmap::fromImage(sample));
}

// ---------------------------------------------------------------------------
// The background page

void TfrmKCustomize::ShowBackgroundChoice() {
  // Enables the random buttons only on a selectable entry and sets the include button from its
  // mark; the name label shows any current item's text, headings included.
  const QTreeWidgetItem* item = trvBackGrounds->currentItem();
  const bool selectable = Selectable(item);
  for (QPushButton* button : {btnBackgroundInclude, btnBackgroundAll, btnBackgroundClear})
    button->setEnabled(selectable);
  if (selectable) {
    const bool included = MarkOf(item) == 'y';
    // Checked means excluded, so the button offers to include the entry again.
    btnBackgroundInclude->setChecked(!included);
    btnBackgroundInclude->setText(Utf8(included ? "不选择" : "选择"));
  }
  lblBackgroundName->setText(item ? item->text(0) : QString());

  QImage sample(imgBackground->size(), QImage::Format_RGB32);
  // The sample starts as the default green, which stays when nothing is selected or the picture
  // cannot be read.
  sample.fill(WindowsColour(kDefaultGreenColour));
  if (selectable) {
    const int kind = KindOf(item);
    QImage picture;
    if (kind == kKindCustomizedPicture) {
      picture = QImage(FromStd(CustomizedKeyToPath(item->text(0).toStdString())));
    } else if (kind == kKindPackPicture) {
      TFailures none;
      const QString resource = FromStd(
          PackResourceName(ReadPackList(gpFolder_, kPackKindBackgrounds, none), item->text(0).toStdString()));
      // Each background pack file is opened in turn until one yields the picture by its resource
      // name.
      for (const std::string& file : BackgroundPackFiles(gpFolder_)) {
        TResourceModule pack;
        if (picture.isNull() && pack.Open(FromStd(file))) picture = pack.Image(resource, TResourceKind::JpegData);
      }
    } else {
      // A built-in background is read from the module as JPEG data, under a name made of "B" and
      // the formatted kind number.
      picture = module_.Image(FromStd("B" + FormatNumber(kind, 3)), TResourceKind::JpegData);
    }
    // A picture that cannot be read shows the default green here; the board
    // reports it when it is used.
    if (!picture.isNull()) FitPicture(sample, picture.convertToFormat(QImage::Format_RGB32), sample.width(),
                                      sample.height());
  }
  imgBackground->setPixmap(QPixmap::fromImage(sample));
}

void TfrmKCustomize::chkRandomBackgroundClick() {
  // Shows the mark panel only in random mode and shortens the tree to make room for it: the tree's
  // top is 26 and the panel's bottom is 273, so full is 248, and the random mode leaves 248 - 28 -
  // 1 = 219.
  const bool random = chkRandomBackground->isChecked();
  pnlBackgroundRandom->setVisible(random);
  const QRect at = trvBackGrounds->geometry();
  const int full = pnlBackgroundRandom->geometry().bottom() + 1 - at.top();
  trvBackGrounds->setGeometry(at.left(), at.top(), at.width(),
                              random ? full - pnlBackgroundRandom->height() - 1 : full);
}

// Flips the current entry between 'y' and 'n' and refreshes the button and sample.
void TfrmKCustomize::btnBackgroundIncludeClick() {
  QTreeWidgetItem* item = trvBackGrounds->currentItem();
  if (!Selectable(item)) return;
  SetMark(item, MarkOf(item) == 'y' ? 'n' : 'y');
  ShowBackgroundChoice();
}

// Applies the mark to every selectable background, the customized pictures included, but only
// after a Yes answer.
void TfrmKCustomize::MarkAllBackgrounds(const char* question, char mark) {
  if (canvas_.Game().View().ShowMessage(question, TMsgIcon::Information, TMsgButtons::YesNo) != TMsgAnswer::Yes)
    return;
  for (QTreeWidgetItem* item : AllItems(trvBackGrounds))
    if (Selectable(item)) SetMark(item, mark);
  ShowBackgroundChoice();
}

// Only the group entry and the placeholder open the picture chooser; a double click on anything
// else does nothing here.
void TfrmKCustomize::trvBackGroundsDblClick(QTreeWidgetItem* item) {
  const int kind = KindOf(item);
  if (kind == kKindCustomizedGroup || kind == kKindPlaceholder) AddCustomizedBackground();
}

void TfrmKCustomize::AddCustomizedBackground() {
  // Starts in the last folder chosen, or in the documents folder before the first choice; an empty
  // result means the chooser was cancelled or none is set.
  QString folder = LastPictureFolder();
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString chosen = choosePicture_ ? choosePicture_(this, folder, Utf8(kPictureFilter)) : QString();
  if (chosen.isEmpty()) return;
  const QFileInfo file(chosen);
  LastPictureFolder() = file.absolutePath();
  QString picturesFolder = file.absolutePath();
  if (!picturesFolder.endsWith(QLatin1Char('/'))) picturesFolder += QLatin1Char('/');
  // The stored text is the file name followed by its folder in brackets, with a trailing '/', so
  // files of the same name in different folders stay apart.
  const std::string entry = (file.fileName() + QStringLiteral(" (") + picturesFolder + QLatin1Char(')')).toStdString();
  try {
    TPreferences prefs = Preferences();
    int number = 0;
    while (!prefs.ReadSlot(Pref::Customized_Backgrounds, number).empty()) ++number;
    prefs.WriteSlot(Pref::Customized_Backgrounds, number, entry);
  } catch (const EIniFileError& error) {
    canvas_.Game().View().ShowMessage(error.what(), TMsgIcon::Error, TMsgButtons::OK);
    return;
  }
  // Refills the group so the new picture appears with the other stored pictures, then selects it
  // by its stored text.
  FillCustomizedGroup();
  QTreeWidgetItem* group = trvBackGrounds->topLevelItem(0);
  for (int i = 0; i < group->childCount(); ++i)
    if (group->child(i)->text(0).toStdString() == entry) trvBackGrounds->setCurrentItem(group->child(i));
}

void TfrmKCustomize::DeleteCustomizedBackground() {
  // Acts only on a customized picture, and only after a Yes answer.
  QTreeWidgetItem* item = trvBackGrounds->currentItem();
  if (KindOf(item) != kKindCustomizedPicture) return;
  if (canvas_.Game().View().ShowMessage(kMsgDeleteBackground, TMsgIcon::Warning, TMsgButtons::YesNo) !=
      TMsgAnswer::Yes)
    return;
  try {
    TPreferences prefs = Preferences();
    std::vector<std::string> pictures = prefs.ReadSlotList(Pref::Customized_Backgrounds);
    // The last slot index before removal, so that slot can be cleared when the list gets shorter.
    const int last = static_cast<int>(pictures.size()) - 1;
    const auto gone = std::find(pictures.begin(), pictures.end(), item->text(0).toStdString());
    if (gone != pictures.end()) pictures.erase(gone);
    // The keys after it move up one, so they stay consecutive from 000.
    prefs.WriteSlotList(Pref::Customized_Backgrounds, pictures);
    // With three pictures in slots 0 to 2, removing one writes slots 0 and 1, and slot 2 is
    // deleted. When the text is not found the list keeps its length and no key is deleted.
    if (last >= static_cast<int>(pictures.size()))
      prefs.File().DeleteKey(kSectionCustomBackgrounds, SlotKey(Pref::Customized_Backgrounds, last));
  } catch (const EIniFileError& error) {
    canvas_.Game().View().ShowMessage(error.what(), TMsgIcon::Error, TMsgButtons::OK);
  }
  FillCustomizedGroup();
  // After the refill the first child is either the first remaining picture or the placeholder.
  trvBackGrounds->setCurrentItem(trvBackGrounds->topLevelItem(0)->child(0));
}

// ---------------------------------------------------------------------------
// Previews on the board

std::string TfrmKCustomize::ChosenAdditionalGridSet() const {
  // The resource name of the chosen pack set, or an empty string when the current grid entry is
  // not a pack set.
  const QTreeWidgetItem* item = trvTiles->currentItem();
  if (KindOf(item) != kKindPackPicture) return std::string();
  TFailures none;
  return PackResourceName(ReadPackList(gpFolder_, kPackKindTables, none), item->text(0).toStdString());
}

// The path made from the chosen customized picture's text, or an empty string for any other kind.
std::string TfrmKCustomize::ChosenCustomizedBackground() const {
  const QTreeWidgetItem* item = trvBackGrounds->currentItem();
  if (KindOf(item) != kKindCustomizedPicture) return std::string();
  return CustomizedKeyToPath(item->text(0).toStdString());
}

std::string TfrmKCustomize::ChosenAdditionalBackground() const {
  const QTreeWidgetItem* item = trvBackGrounds->currentItem();
  if (KindOf(item) != kKindPackPicture) return std::string();
  TFailures none;
  return PackResourceName(ReadPackList(gpFolder_, kPackKindBackgrounds, none), item->text(0).toStdString());
}

// Clears all three source flags and sets the one for the entry's kind; a built-in kind also
// becomes the background number, and any other non-selectable kind falls back to the default flag.
void TfrmKCustomize::SetBackgroundFromEntry(const QTreeWidgetItem* item) {
  TBackgroundSettings& b = canvas_.Background().Settings;
  const int kind = KindOf(item);
  b.DefaultBackground = b.CustomizedBackground = b.AdditionalBackground = false;
  if (kind == kKindCustomizedPicture) b.CustomizedBackground = true;
  else if (kind == kKindPackPicture) b.AdditionalBackground = true;
  else if (kind > 0) b.BackgroundNumber = kind;
  else b.DefaultBackground = true;
}

// Writes the four choice keys for the current entries and returns their old values in the order
// customized set, pack set, customized picture, pack picture, which RestoreChosenKeys expects.
std::vector<std::string> TfrmKCustomize::WriteChosenKeys() {
  TPreferences prefs = Preferences();
  std::vector<std::string> before = {prefs.Read(Pref::Customized_Grid_Set), prefs.Read(Pref::Additional_Grid_Set),
                                     prefs.Read(Pref::Customized_Background),
                                     prefs.Read(Pref::Additional_Background)};
  // The customized set key is always cleared; this dialog offers no customized grid sets.
  prefs.Write(Pref::Customized_Grid_Set, std::string());
  prefs.Write(Pref::Additional_Grid_Set, ChosenAdditionalGridSet());
  prefs.Write(Pref::Customized_Background, ChosenCustomizedBackground());
  prefs.Write(Pref::Additional_Background, ChosenAdditionalBackground());
  return before;
}

// Indices 0 to 3 follow the order built in WriteChosenKeys.
void TfrmKCustomize::RestoreChosenKeys(const std::vector<std::string>& values) {
  TPreferences prefs = Preferences();
  prefs.Write(Pref::Customized_Grid_Set, values[0]);
  prefs.Write(Pref::Additional_Grid_Set, values[1]);
  prefs.Write(Pref::Customized_Background, values[2]);
  prefs.Write(Pref::Additional_Background, values[3]);
}

// Refits the board; the renderer's automatic flag is set from the size list only for the resize
// and then put back to what it was.
void TfrmKCustomize::ApplyToBoard() {
  TBoardRenderer& renderer = canvas_.Renderer();
  // Fitting with the automatic choice picks the size anew; a size chosen in
  // the list stays as it is.
  const bool automatic = renderer.AutomaticSize;
  renderer.AutomaticSize = cboTileSize->currentIndex() == 0;
  canvas_.ForgetRecordedSize();
  canvas_.ResizeBoard(true);
  renderer.AutomaticSize = automatic;
}

// Applies the grid and background choices and refits the board, writing the choice keys only for
// the duration of the refit and writing their earlier values back afterwards.
void TfrmKCustomize::PreviewOnBoard() {
  ApplyGridChoice();
  SetBackgroundFromEntry(trvBackGrounds->currentItem());
  try {
    const std::vector<std::string> before = WriteChosenKeys();
    ApplyToBoard();
    RestoreChosenKeys(before);
  } catch (const EIniFileError& error) {
    canvas_.Game().View().ShowMessage(error.what(), TMsgIcon::Error, TMsgButtons::OK);
  }
}

// ---------------------------------------------------------------------------
// The sounds page

void TfrmKCustomize::ShowSoundChoice() {
  // The add and remove buttons and the play and stop buttons work only on an event entry and only
  // while sound is not switched off as a whole; add is enabled for a disabled event, remove for an
  // enabled one.
  const QTreeWidgetItem* item = trvSounds->currentItem();
  const bool event = item && item->data(0, kRoleSoundEvent).isValid() && !chkSoundsEnabled->isChecked();
  const bool on = event && item->data(0, kRoleSoundOn).toBool();
  btnSounds_Add->setEnabled(event && !on);
  btnSounds_Delete->setEnabled(event && on);
  btnSoundPlay->setVisible(event);
  btnSoundStop->setVisible(event);
}

// Changes only the dialog's copy; the preference and the live switch follow on OK.
void TfrmKCustomize::SetChosenSoundEnabled(bool enabled) {
  QTreeWidgetItem* item = trvSounds->currentItem();
  if (!item || !item->data(0, kRoleSoundEvent).isValid()) return;
  SetSoundEnabled(item, enabled);
  ShowSoundChoice();
}

// Turning all sound off disables the tree and every event; turning it on again enables every
// event, so per-event choices made before are not kept.
void TfrmKCustomize::chkSoundsEnabledClick() {
  const bool allOff = chkSoundsEnabled->isChecked();
  trvSounds->setEnabled(!allOff);
  for (QTreeWidgetItem* item : AllItems(trvSounds))
    if (item->data(0, kRoleSoundEvent).isValid()) SetSoundEnabled(item, !allOff);
  ShowSoundChoice();
}

// Plays only when the live game has sound on; the dialog's own checkbox is not consulted here.
void TfrmKCustomize::PlayChosenSound() {
  const QTreeWidgetItem* item = trvSounds->currentItem();
  if (!item || !item->data(0, kRoleSoundEvent).isValid() || !canvas_.Game().SoundsEnabled) return;
  canvas_.PlaySound(kSoundEvents[item->data(0, kRoleSoundEvent).toInt()].Wave);
}

// ---------------------------------------------------------------------------
// The general page

void TfrmKCustomize::cboWinningAnimChange() {
  // Every entry but the last, the one that turns the animation off, enables the preview and the
  // time controls.
  const bool some = cboWinningAnim->currentIndex() != kNoAnimationIndex;
  btnWinningPreview->setEnabled(some);
  edtWinningTime->setEnabled(some);
  spnWinningTime->setEnabled(some);
}

// A typed or stepped 0 becomes 10, so the time never rests at zero; text that is not a number is
// left as typed.
void TfrmKCustomize::edtWinningTimeChange() {
  bool number = false;
  const int seconds = edtWinningTime->text().toInt(&number);
  if (number && seconds == 0) edtWinningTime->setText(QString::number(kWinningTimeStep));
}

// Text that is not a number counts as 30: "abc" stepped up gives 40. Stepping down from "10" gives
// 0, which edtWinningTimeChange turns back into 10.
void TfrmKCustomize::StepWinningTime(int step) {
  bool number = false;
  int seconds = edtWinningTime->text().toInt(&number);
  if (!number) seconds = kDefaultWinningTime;
  seconds = std::clamp(seconds + step, 0, kWinningTimeMax);
  edtWinningTime->setText(QString::number(seconds));
}

// The combo's shown text, which is also what is stored as the animation preference.
QString TfrmKCustomize::WinningAnimationKind() const { return cboWinningAnim->currentText(); }

// 30 when the box does not hold a number.
int TfrmKCustomize::WinningAnimationSeconds() const {
  bool number = false;
  const int seconds = edtWinningTime->text().toInt(&number);
  return number ? seconds : kDefaultWinningTime;
}

// Closes through the base done(), which skips the restoring close; ShowCustomizeDialog sees the
// flag, runs the animation and opens the dialog again.
void TfrmKCustomize::btnWinningPreviewClick() {
  if (cboWinningAnim->currentIndex() == kNoAnimationIndex) return;
  winningPreview_ = true;
  C_TAdvancedForm::done(QDialog::Rejected);
}

void TfrmKCustomize::btnResetToolbarClick() {
  if (canvas_.Game().View().ShowMessage(kMsgResetToolbars, TMsgIcon::Information, TMsgButtons::YesNo) !=
      TMsgAnswer::Yes)
    return;
  // The host resets the bars; without a ResetBars callback a Yes answer does nothing.
  if (host_.ResetBars) host_.ResetBars();
}

// The advanced dialog edits a copy of advanced_; the values are taken back only when it was closed
// with OK.
void TfrmKCustomize::btnAdvancedClick() {
  TfrmKOptionsAdvanced advanced(this, module_, canvas_.Game().View());
  advanced.SetValues(advanced_);
  if (host_.ClearValues) advanced.SetClearValuesCommand(host_.ClearValues);
  // A new store folder ends the program: this dialog then ends as if
  // cancelled and stores nothing.
  advanced.SetTerminateRequest([this] { terminate_ = true; });
  advanced.exec();
  if (terminate_) {
    reject();
    return;
  }
  // A cancelled advanced dialog leaves advanced_ unchanged.
  if (advanced.OkMark()) advanced_ = advanced.Values();
}

// ---------------------------------------------------------------------------
// OK and closing

bool TfrmKCustomize::WritePreferences() {
  // Writes every key inside one try; an EIniFileError stops at the failing write, is shown, and
  // returns false so the caller keeps the dialog open.
  TPreferences prefs = Preferences();
  const bool automatic = cboTileSize->currentIndex() == 0;
  const TBackgroundSettings& b = canvas_.Background().Settings;
  try {
    prefs.Write(Pref::Random_Background, chkRandomBackground->isChecked());
    prefs.Write(Pref::Random_Tile_Set, chkRandomCard->isChecked());
    // A pack set writes the set number in use, since ChosenSetNumber keeps it for kinds that are
    // not positive.
    prefs.Write(Pref::Grid_Set, ChosenSetNumber());
    prefs.Write(Pref::Grid_Set_Size, ChosenSizeCode());
    prefs.Write(Pref::Customized_Grid_Set, std::string());
    prefs.Write(Pref::Additional_Grid_Set, ChosenAdditionalGridSet());
    prefs.Write(Pref::Automatic_Tile_Size, automatic);
    prefs.WriteGameTypeCopies();
    prefs.Write(Pref::ConfirmQuit, advanced_.ConfirmQuit);
    prefs.Write(Pref::ConfirmQuitGame, advanced_.ConfirmQuitGame);
    prefs.Write(Pref::ConfirmEnterHiScores, advanced_.ConfirmEnterHiScores);
    prefs.Write(Pref::Show_Game_Won_Dialog_Box, advanced_.ShowGameWonDialog);
    prefs.Write(Pref::Tips_StartUp, advanced_.TipsStartUp);
    // The checked undo button id is stored directly as the preference value.
    prefs.Write(Pref::Undo_Enabled, rgUndoButtons->checkedId());
    prefs.Write(Pref::ConfirmSaveAndExit, advanced_.ConfirmSaveAndExit);
    prefs.Write(Pref::ConfirmSaveAndExitType, advanced_.ConfirmSaveAndExitType);
    prefs.Write(Pref::Disable_Statistics, advanced_.DisableStatistics);
    prefs.Write(Pref::Winning_Animations, cboWinningAnim->currentText().toStdString());
    prefs.Write(Pref::Winning_Animations_Time, WinningAnimationSeconds());
    prefs.Write(Pref::Background_bmp, b.BackgroundNumber);
    prefs.Write(Pref::Background_Col, b.BackgroundColour);
    prefs.Write(Pref::Background_Fixed_Col, b.FixedColour);
    prefs.Write(Pref::Background_Def, b.DefaultBackground);
    prefs.Write(Pref::Fade_Background, b.FadeBackground);
    prefs.Write(Pref::Customized_Background, ChosenCustomizedBackground());
    prefs.Write(Pref::Additional_Background, ChosenAdditionalBackground());
    prefs.Write(Pref::Cursor, advanced_.Cursor);
    prefs.Write(Pref::Show_ToolTips, chkShowToolTips->isChecked());
    prefs.Write(Pref::Show_Main_PopUp_Menu, chkMainPopupMenu->isChecked());
    prefs.Write(Pref::Show_Partial_Hidden_Tile, chkPartialHiddenCard->isChecked());
    prefs.Write(Pref::ToolBar_Large, chkTBLargeIcons->isChecked());
    prefs.Write(Pref::ToolBar_Flat, chkTBFlatBtn->isChecked());
    prefs.Write(Pref::Statusbar, chkStatusbar->isChecked());
    // Stored as the reverse of the box, which is checked when sound is off.
    prefs.Write(Pref::Sounds_Enabled, !chkSoundsEnabled->isChecked());
    for (const QTreeWidgetItem* item : AllItems(trvSounds)) {
      const QVariant event = item->data(0, kRoleSoundEvent);
      if (event.isValid()) prefs.Write(*kSoundEvents[event.toInt()].Pref, item->data(0, kRoleSoundOn).toBool());
    }
    // Writes the random-choice marks of both trees, taken from the items in AllItems order.
    WriteRandomChoiceLists(ApplicationConfig().DataFolderPath, TableEntries(), BackgroundEntries());
  } catch (const EIniFileError& error) {
    canvas_.Game().View().ShowMessage(error.what(), TMsgIcon::Error, TMsgButtons::OK);
    return false;
  }
  return true;
}

void TfrmKCustomize::btnOKClick() {
  // A heading or the placeholder cannot be stored as a background, so OK switches to the
  // background page and waits.
  if (!Selectable(trvBackGrounds->currentItem())) {
    canvas_.Game().View().ShowMessage(kMsgSelectBackground, TMsgIcon::Information, TMsgButtons::OK);
    pgcCustomize->setCurrentIndex(kPageBackground);
    return;
  }
  ApplyGridChoice();
  SetBackgroundFromEntry(trvBackGrounds->currentItem());
  // A file that cannot be written keeps the dialog open, nothing claimed.
  if (!WritePreferences()) return;

  TSudoku_Interface& game = canvas_.Game();
  // Only after the preferences were written do the live game fields change; a write failure leaves
  // them as they were.
  game.StatisticsDisabled = advanced_.DisableStatistics ? 1 : 0;
  game.ConfirmQuitGame = advanced_.ConfirmQuitGame;
  game.ConfirmEnterHiScores = advanced_.ConfirmEnterHiScores;
  game.UndoMode = rgUndoButtons->checkedId();
  game.SoundsEnabled = !chkSoundsEnabled->isChecked();
  for (const QTreeWidgetItem* item : AllItems(trvSounds)) {
    const QVariant event = item->data(0, kRoleSoundEvent);
    if (event.isValid()) game.*kSoundEvents[event.toInt()].Live = item->data(0, kRoleSoundOn).toBool();
  }
  game.RandomBackground = chkRandomBackground->isChecked();
  canvas_.ApplyCursorChoice(advanced_.Cursor);
  // Tells done() not to restore the saved background and score type.
  confirmed_ = true;
  accept();
}

// Overrides the close. The preview close and a repeated call go straight to the base; any other
// close first hides the dialog, restores the saved values unless OK was confirmed, and refits the
// board under a wait cursor.
void TfrmKCustomize::done(int result) {
  // closing_ makes the restoring close run once, even if done() is reached again.
  if (winningPreview_ || closing_) {
    C_TAdvancedForm::done(result);
    return;
  }
  closing_ = true;
  // Hiding and repainting the owner first lets the refit draw on a window that is no longer
  // covered.
  hide();
  if (parentWidget()) parentWidget()->repaint();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Cancel and other closes bring back the background and score type taken in the constructor,
  // undoing previews.
  if (!confirmed_) {
    canvas_.Background().Settings = copy_.Background;
    canvas_.Game().ScoreType = copy_.ScoreType;
  }
  // The set and size chosen here stay on the board either way; only OK
  // stores them.
  ApplyToBoard();
  QApplication::restoreOverrideCursor();
  C_TAdvancedForm::done(result);
}

// ---------------------------------------------------------------------------
// Opening

void ShowCustomizeDialog(QWidget* owner, TBoardCanvas& canvas, const TResourceModule& module,
                         const TCustomizeHost& host, int page) {
  // The wait cursor covers building the dialog and loading the pack lists and preferences.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmKCustomize dialog(owner, canvas, module, host);
  dialog.PrepareFirstShowing(page);
  QApplication::restoreOverrideCursor();
  // Each winning-animation preview ends an exec; the loop runs the animation and opens the dialog
  // again, so only a real close leaves the loop.
  for (;;) {
    dialog.exec();
    if (!dialog.WinningPreviewRequested()) break;
    // The preview: the dialog steps aside while the animation runs, and
    // comes back as it was.
    dialog.hide();
    // The running flag and the input filter stay set while the host runs the animation, and are
    // cleared after it ends.
    TSudoku_Interface& game = canvas.Game();
    game.AnimationRunning = true;
    canvas.SetAnimationInputFilter(true);
    if (host.RunWinningAnimation) {
      bool finished = false;
      QEventLoop wait;
      host.RunWinningAnimation(dialog.WinningAnimationKind().toStdString(), dialog.WinningAnimationSeconds(),
                               [&finished, &wait] {
                                 finished = true;
                                 wait.quit();
                               });
      // The callback may run before RunWinningAnimation returns; finished then skips the wait, and
      // otherwise the local event loop runs until the callback quits it.
      if (!finished) wait.exec();
    }
    game.AnimationRunning = false;
    canvas.SetAnimationInputFilter(false);
    // Refits the board after the animation, then clears the preview flag so the next exec is a
    // normal one.
    canvas.ForgetRecordedSize();
    canvas.ResizeBoard(true);
    dialog.ClearWinningPreview();
  }
  // The advanced dialog's request to end the program is carried out only after the dialog is gone,
  // and only when the host supplies Terminate.
  if (dialog.TerminateRequested() && host.Terminate) host.Terminate();
}
