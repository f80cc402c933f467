/*
 * Implements the advanced options dialog: five tab pages of controls built at fixed positions,
 * plus OK and Cancel. SetValues copies a TAdvancedOptions into the controls and Values reads them
 * back. The caller reads Values only after OkMark. The store folder is handled apart from these
 * values. FormCreate reads it from the configuration and records its state at opening. On OK, any
 * change is confirmed twice, written through ApplicationConfig().SetStoreFolder, and followed by
 * the terminate request. The folder browser, the terminate request and the clear-values command
 * are held as replaceable std::function members.
 */
#include "dialogs/advanced_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "platform/resource_module.h"
#include "shared/game_view.h"
#include "storage/app_config.h"

namespace {

// These messages go to TGameQuestions::ShowMessage as std::string; "\r" separates their lines.
const char* const kMsgSelectValidFolder = "Please select a valid folder.";
const char* const kMsgConfirmChangeFolder = "Confirm change folder to";
const char* const kMsgExitToActivateFolder =
    "To activate the new Store folder, you should exit now.\r\r"
    "Note: if you want to use your previous data files,\r"
    "you should move them manually from the old folder to the new one.";

struct TPointerChoice {
  const char* text;
  const char* cursor;  // the cursor resource whose picture is the icon
};
// The table order is the list row order, and the stored value of row i is kFirstPointerValue + i.
// Reordering entries changes what stored values mean.
const TPointerChoice kPointerChoices[kPointerChoiceCount] = {
    {"Arrow small", "CUR_ARROW1A"},     {"Arrow large", "CUR_ARROW2A"},
    {"Right-hand 1", "CUR_RIGHT_HAND1A"}, {"Right-hand 2", "CUR_RIGHT_HAND2A"},
    {"Left-hand 1", "CUR_LEFT_HAND1A"}, {"Left-hand 2", "CUR_LEFT_HAND2A"},
};

// The list row of a stored pointer value; -1 leaves the list unselected. A
// value of 0 (none chosen) shows the large arrow.
int PointerRow(int value) {
  // A stored value of 0 maps to row 1, the large arrow. Values 10..15 map to rows 0..5, so 13
  // gives row 3. Anything else gives -1.
  if (value == 0) return 1;
  if (value >= kFirstPointerValue && value < kFirstPointerValue + kPointerChoiceCount)
    return value - kFirstPointerValue;
  return -1;
}

// The cursor picture centred on a 35 x 35 transparent icon.
QIcon PointerIcon(const TResourceModule& module, const char* cursor) {
  // Each icon is a transparent square of the list's icon size, so icons stay the same size however
  // large the cursor picture is.
  QImage icon(kPointerIconSize, kPointerIconSize, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QImage picture = module.Image(QString::fromLatin1(cursor), TResourceKind::Cursor);
  if (!picture.isNull()) {
    // Pictures are only scaled down, never up. A smaller one is centred: a 32 by 32 picture is
    // drawn at offset (35 - 32) / 2 = 1.
    if (picture.width() > kPointerIconSize || picture.height() > kPointerIconSize)
      picture = picture.scaled(kPointerIconSize, kPointerIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&icon);
    painter.drawImage((kPointerIconSize - picture.width()) / 2, (kPointerIconSize - picture.height()) / 2, picture);
  }
  return QIcon(QPixmap::fromImage(icon));
}

QString FromPath(const std::string& path) { return QString::fromStdString(path); }

// Sets the object name and returns the same pointer, so a widget can be created, named and
// assigned in one expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// These labels are unnamed captions and are never referred to again.
QLabel* MakeLabel(QWidget* parent, const char* text, const QRect& at) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(at);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

// Setup order matters. Controls and signal connections come first, so that FormCreate and
// SetValues find every widget in place. The defaults are then handed in, and FormCreated runs
// last.
TfrmKOptionsAdvanced::TfrmKOptionsAdvanced(QWidget* owner, const TResourceModule& module, TGameQuestions& questions)
    : C_TAdvancedForm(owner), questions_(questions) {
  setObjectName(QStringLiteral("frmKOptionsAdvanced"));
  setWindowTitle(QString::fromUtf8("高级选项"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(369, 281);
  SetCentredOnScreen(true);

  pgcOptions = Named(new QTabWidget(this), "pgcOptions");
  pgcOptions->setGeometry(6, 6, 357, 236);
  // The five page tabs fit the designed width side by side.
  pgcOptions->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
  const QRect group(8, 30, 334, 150);

  // Confirmations.
  auto* tabDialogs = new QWidget;
  MakeLabel(tabDialogs, "选择你想要显示的对话框:", QRect(8, 8, 334, 18));
  auto* grbDialogs = new QGroupBox(QString::fromUtf8("对话框列表"), tabDialogs);
  grbDialogs->setGeometry(group);
  chkConfirmOnExit = Named(new QCheckBox(QString::fromUtf8("在退出时确认(&X)"), grbDialogs), "chkConfirmOnExit");
  chkConfirmOnExit->setGeometry(14, 24, 300, 20);
  chkConfirmQuitGame = Named(new QCheckBox(QString::fromUtf8("放弃游戏确认(&O)"), grbDialogs), "chkConfirmQuitGame");
  chkConfirmQuitGame->setGeometry(14, 50, 300, 20);
  chkConfirmEnterHiScores =
      Named(new QCheckBox(QString::fromUtf8("输入高分榜(&H)"), grbDialogs), "chkConfirmEnterHiScores");
  chkConfirmEnterHiScores->setGeometry(14, 76, 300, 20);
  chkConfirmGameWon = Named(new QCheckBox(QString::fromUtf8("赢得游戏(&W)"), grbDialogs), "chkConfirmGameWon");
  chkConfirmGameWon->setGeometry(14, 102, 300, 20);
  chkShowTipsOfTheDay =
      Named(new QCheckBox(QString::fromUtf8("在启动时显示实用小技巧(&W)"), grbDialogs), "chkShowTipsOfTheDay");
  chkShowTipsOfTheDay->setGeometry(14, 128, 300, 20);
  // The check box is hidden but still written by SetValues and read by Values, so its value passes
  // through unchanged.
  chkShowTipsOfTheDay->hide();
  pgcOptions->addTab(tabDialogs, QString::fromUtf8("对话框(&D)"));

  // An unfinished game on closing.
  auto* tabSaveAndExit = new QWidget;
  auto* grbSaveAndExit = new QGroupBox(QString::fromUtf8("退出时你想要到做什么?"), tabSaveAndExit);
  grbSaveAndExit->setGeometry(8, 8, 334, 124);
  rbSaveAndExitSignal = Named(new QRadioButton(QString::fromUtf8("显示任何未完成游戏的讯息(&D)"), grbSaveAndExit),
                              "rbSaveAndExitSignal");
  rbSaveAndExitSignal->setGeometry(14, 24, 310, 20);
  rbSaveAndExitNone =
      Named(new QRadioButton(QString::fromUtf8("从不显示这一讯息及(&N):"), grbSaveAndExit), "rbSaveAndExitNone");
  rbSaveAndExitNone->setGeometry(14, 54, 310, 20);
  // The combo index is the stored ConfirmSaveAndExitType: 0 gives the game up, 1 holds it.
  cboSaveAndExitNone = Named(new QComboBox(grbSaveAndExit), "cboSaveAndExitNone");
  cboSaveAndExitNone->addItem(QString::fromUtf8("放弃游戏(输掉1 局)"));
  cboSaveAndExitNone->addItem(QString::fromUtf8("以后完成游戏(不会输掉)"));
  cboSaveAndExitNone->setGeometry(34, 82, 220, 24);
  pgcOptions->addTab(tabSaveAndExit, QString::fromUtf8("保留及退出(&H)"));

  // Statistics.
  auto* tabStatistics = new QWidget;
  MakeLabel(tabStatistics, "统计 开/关", QRect(8, 8, 334, 18));
  chkDisableStatistics =
      Named(new QCheckBox(QString::fromUtf8("取消全部统计(&D)"), tabStatistics), "chkDisableStatistics");
  chkDisableStatistics->setGeometry(14, 32, 300, 20);
  auto* grbClearValues = new QGroupBox(QString::fromUtf8("清除统计数值"), tabStatistics);
  grbClearValues->setGeometry(8, 66, 334, 64);
  btnClearValues = Named(new QPushButton(QString::fromUtf8("清除数值(&V)..."), grbClearValues), "btnClearValues");
  btnClearValues->setGeometry(14, 24, 120, 27);
  // The button stays disabled until SetClearValuesCommand hands in a non-empty command.
  btnClearValues->setEnabled(false);  // until the clear-values dialog is given
  pgcOptions->addTab(tabStatistics, QString::fromUtf8("统计(&S)"));

  // The store folder.
  tabStoreFolder = Named(new QWidget, "tabStoreFolder");
  auto* grbStoreFolder = new QGroupBox(QString::fromUtf8("保存文件夹"), tabStoreFolder);
  grbStoreFolder->setGeometry(8, 4, 334, 52);
  chkFolderDefault =
      Named(new QRadioButton(QString::fromUtf8("Vornix 2008 默认的文件夹"), grbStoreFolder), "chkFolderDefault");
  chkFolderDefault->setGeometry(10, 22, 180, 20);
  chkFolderOther = Named(new QRadioButton(QString::fromUtf8("其他文件夹"), grbStoreFolder), "chkFolderOther");
  chkFolderOther->setGeometry(200, 22, 126, 20);
  grbFolder = Named(new QGroupBox(tabStoreFolder), "grbFolder");
  grbFolder->setGeometry(8, 60, 334, 138);
  // Page 0 shows the default folder read-only and page 1 holds the editable other folder. The two
  // folder radio handlers switch between them.
  nbFolder = Named(new QStackedWidget(grbFolder), "nbFolder");
  nbFolder->setGeometry(8, 20, 318, 110);
  auto* pageDefault = Named(new QWidget, "默认的");
  memDataFolder = Named(new QPlainTextEdit(pageDefault), "memDataFolder");
  memDataFolder->setReadOnly(true);
  memDataFolder->setGeometry(0, 0, 318, 60);
  nbFolder->addWidget(pageDefault);
  auto* pageOther = Named(new QWidget, "修正");
  edtFolderOther = Named(new QLineEdit(pageOther), "edtFolderOther");
  edtFolderOther->setGeometry(0, 0, 318, 24);
  btnBrowseFolder = Named(new QPushButton(QString::fromUtf8("浏览..."), pageOther), "btnBrowseFolder");
  btnBrowseFolder->setGeometry(238, 32, 80, 27);
  nbFolder->addWidget(pageOther);
  pgcOptions->addTab(tabStoreFolder, QString::fromUtf8("保存文件夹"));

  // The pointer over the board.
  auto* tabPointer = new QWidget;
  MakeLabel(tabPointer, "选择你首选的鼠标指针:", QRect(8, 8, 334, 18));
  lvCursors = Named(new QListWidget(tabPointer), "lvCursors");
  lvCursors->setGeometry(8, 30, 334, 170);
  lvCursors->setViewMode(QListView::IconMode);
  lvCursors->setIconSize(QSize(kPointerIconSize, kPointerIconSize));
  lvCursors->setGridSize(QSize(100, 70));
  lvCursors->setMovement(QListView::Static);
  lvCursors->setResizeMode(QListView::Adjust);
  lvCursors->setSelectionMode(QAbstractItemView::SingleSelection);
  // One item is added per table entry, in order, so list row i matches kPointerChoices[i] and
  // PointerRow's arithmetic.
  for (const TPointerChoice& choice : kPointerChoices)
    lvCursors->addItem(new QListWidgetItem(PointerIcon(module, choice.cursor), QString::fromLatin1(choice.text)));
  pgcOptions->addTab(tabPointer, QString::fromUtf8("指针(&P)"));

  btnOK = Named(new QPushButton(QString::fromUtf8("确定"), this), "btnOK");
  btnOK->setGeometry(206, 248, 75, 27);
  btnOK->setDefault(true);
  btncancel = Named(new QPushButton(QString::fromUtf8("取消"), this), "btncancel");
  btncancel->setGeometry(288, 248, 75, 27);

  // These connections use `clicked`, which setChecked does not emit. That is why FormCreate and
  // SetValues call the matching handler themselves after checking a button.
  connect(rbSaveAndExitSignal, &QRadioButton::clicked, this, &TfrmKOptionsAdvanced::rbSaveAndExitSignalClick);
  connect(rbSaveAndExitNone, &QRadioButton::clicked, this, &TfrmKOptionsAdvanced::rbSaveAndExitNoneClick);
  connect(chkFolderDefault, &QRadioButton::clicked, this, &TfrmKOptionsAdvanced::chkFolderDefaultClick);
  connect(chkFolderOther, &QRadioButton::clicked, this, &TfrmKOptionsAdvanced::chkFolderOtherClick);
  connect(btnBrowseFolder, &QPushButton::clicked, this, &TfrmKOptionsAdvanced::btnBrowseFolderClick);
  connect(btnClearValues, &QPushButton::clicked, this, &TfrmKOptionsAdvanced::btnClearValuesClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKOptionsAdvanced::btnOKClick);
  connect(btncancel, &QPushButton::clicked, this, &TfrmKOptionsAdvanced::btncancelClick);

  // This is the default browser; SetFolderBrowser replaces it. An empty return means nothing was
  // chosen.
  browseFolder_ = [](QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, QString(), start, QFileDialog::ShowDirsOnly);
  };
  // The default terminate request leaves the application's event loop with exit code 0.
  terminate_ = [] { QCoreApplication::exit(0); };

  FormCreate();
  SetValues(TAdvancedOptions());
  FormCreated();
}

// Decides between the default and the other folder, and records the choice at opening so that
// btnOKClick can tell whether anything changed.
void TfrmKOptionsAdvanced::FormCreate() {
  // Folder names are shown and compared as they stand: the file system
  // tells upper from lower case.
  const TApplication_Config& config = ApplicationConfig();
  const QString root = FromPath(config.DataRoot());
  memDataFolder->setPlainText(root);
  const QString folder = FromPath(config.DataFolderPath);
  // An empty configured path, or one equal to the data root, counts as the default folder. For
  // example, an empty DataFolderPath checks the default button.
  const bool other = !folder.isEmpty() && folder != root;
  if (other) {
    chkFolderOther->setChecked(true);
    edtFolderOther->setText(folder);
    chkFolderOtherClick();
  } else {
    chkFolderDefault->setChecked(true);
    chkFolderDefaultClick();
  }
  // These are recorded after the edit box is filled, so an untouched dialog compares equal on OK.
  folderOtherAtOpening_ = other;
  folderTextAtOpening_ = edtFolderOther->text();
}

void TfrmKOptionsAdvanced::SetValues(const TAdvancedOptions& values) {
  chkConfirmOnExit->setChecked(values.ConfirmQuit);
  chkConfirmQuitGame->setChecked(values.ConfirmQuitGame);
  chkConfirmEnterHiScores->setChecked(values.ConfirmEnterHiScores);
  chkConfirmGameWon->setChecked(values.ShowGameWonDialog);
  chkShowTipsOfTheDay->setChecked(values.TipsStartUp);
  chkDisableStatistics->setChecked(values.DisableStatistics);
  if (values.ConfirmSaveAndExit) {
    rbSaveAndExitSignal->setChecked(true);
    rbSaveAndExitSignalClick();
  } else {
    rbSaveAndExitNone->setChecked(true);
    rbSaveAndExitNoneClick();
  }
  // Any nonzero stored type selects index 1.
  cboSaveAndExitNone->setCurrentIndex(values.ConfirmSaveAndExitType == 0 ? 0 : 1);
  const int row = PointerRow(values.Cursor);
  // A row of -1 is set with the Clear flag, so no item stays selected and Values then reports 0.
  lvCursors->clearSelection();
  lvCursors->setCurrentRow(row, row < 0 ? QItemSelectionModel::Clear : QItemSelectionModel::ClearAndSelect);
}

TAdvancedOptions TfrmKOptionsAdvanced::Values() const {
  TAdvancedOptions values;
  values.ConfirmQuit = chkConfirmOnExit->isChecked();
  values.ConfirmQuitGame = chkConfirmQuitGame->isChecked();
  values.ConfirmEnterHiScores = chkConfirmEnterHiScores->isChecked();
  values.ShowGameWonDialog = chkConfirmGameWon->isChecked();
  values.TipsStartUp = chkShowTipsOfTheDay->isChecked();
  values.DisableStatistics = chkDisableStatistics->isChecked();
  values.ConfirmSaveAndExit = rbSaveAndExitSignal->isChecked();
  values.ConfirmSaveAndExitType = cboSaveAndExitNone->currentIndex();
  const QList<QListWidgetItem*> selected = lvCursors->selectedItems();
  // With nothing selected the cursor value is 0, which SetValues maps back to the large arrow.
  // Selecting row 2 gives 10 + 2 = 12.
  values.Cursor = selected.isEmpty() ? 0 : kFirstPointerValue + lvCursors->row(selected.front());
  return values;
}

void TfrmKOptionsAdvanced::SetClearValuesCommand(std::function<void()> command) {
  clearValues_ = std::move(command);
  // An empty command leaves the button disabled, so btnClearValuesClick is only reachable with a
  // command set.
  btnClearValues->setEnabled(static_cast<bool>(clearValues_));
}

// The combo only matters when the closing question is turned off, so it is disabled while the
// question is asked.
void TfrmKOptionsAdvanced::rbSaveAndExitSignalClick() { cboSaveAndExitNone->setEnabled(false); }

void TfrmKOptionsAdvanced::rbSaveAndExitNoneClick() { cboSaveAndExitNone->setEnabled(true); }

void TfrmKOptionsAdvanced::chkFolderDefaultClick() {
  nbFolder->setCurrentIndex(0);
  // The frame title follows the chosen radio button's text, with a space added after it.
  grbFolder->setTitle(chkFolderDefault->text() + QLatin1Char(' '));
}

void TfrmKOptionsAdvanced::chkFolderOtherClick() {
  nbFolder->setCurrentIndex(1);
  grbFolder->setTitle(chkFolderOther->text() + QLatin1Char(' '));
}

// The browser starts from the trimmed current text. A cancelled browse returns empty and leaves
// the text as it was.
void TfrmKOptionsAdvanced::btnBrowseFolderClick() {
  const QString start = edtFolderOther->text().trimmed();
  const QString chosen = browseFolder_ ? browseFolder_(this, start) : QString();
  if (!chosen.isEmpty()) edtFolderOther->setText(chosen);
  const QString text = edtFolderOther->text();
  // A trailing '/' is added to any non-empty text, typed or chosen: "D:/Data" becomes "D:/Data/".
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('/'))) edtFolderOther->setText(text + QLatin1Char('/'));
}

void TfrmKOptionsAdvanced::btnClearValuesClick() {
  if (clearValues_) clearValues_();
}

// Brings the folder page forward and, when the other folder is chosen, puts focus in its edit box,
// so the dialog stays open for correction.
void TfrmKOptionsAdvanced::ShowStoreFolderPage() {
  pgcOptions->setCurrentWidget(tabStoreFolder);
  if (chkFolderOther->isChecked()) edtFolderOther->setFocus();
}

// Steps in order: an empty other folder is refused; an unchanged folder skips straight to
// acceptance; a changed folder needs two Yes answers and a successful store before the terminate
// request runs. Any refusal returns to the folder page without closing.
void TfrmKOptionsAdvanced::btnOKClick() {
  const bool other = chkFolderOther->isChecked();
  if (other && edtFolderOther->text().isEmpty()) {
    questions_.ShowMessage(kMsgSelectValidFolder, TMsgIcon::Information, TMsgButtons::OK);
    ShowStoreFolderPage();
    return;
  }
  // A change means either a different radio choice or a different edit text than at opening. The
  // text is compared even while the default folder is chosen.
  if (other != folderOtherAtOpening_ || edtFolderOther->text() != folderTextAtOpening_) {
    const QString folder = other ? edtFolderOther->text() : memDataFolder->toPlainText();
    // The second question is asked only after a Yes to the first, because `||` stops at the first
    // answer that is not Yes.
    if (questions_.ShowMessage(std::string(kMsgConfirmChangeFolder) + " " + folder.toStdString(), TMsgIcon::Warning,
                               TMsgButtons::YesNo) != TMsgAnswer::Yes ||
        questions_.ShowMessage(kMsgExitToActivateFolder, TMsgIcon::Confirmation, TMsgButtons::YesNo) !=
            TMsgAnswer::Yes) {
      ShowStoreFolderPage();
      return;
    }
    // A folder that could not be stored is reported; the program goes on
    // with the old one rather than stopping for nothing.
    TFailures failures;
    // Choosing the default folder passes an empty path. The other folder is passed trimmed.
    const bool stored = ApplicationConfig().SetStoreFolder(
        other ? edtFolderOther->text().trimmed().toStdString() : std::string(), failures);
    // Collected failures are shown whether or not the store succeeded.
    ShowFailures(questions_, failures);
    if (!stored) {
      ShowStoreFolderPage();
      return;
    }
    // After the terminate request the dialog still sets its OK mark and closes as accepted.
    if (terminate_) terminate_();
  }
  okMark_ = true;
  done(QDialog::Accepted);
}

// The Cancel path clears the OK mark so the caller discards Values.
void TfrmKOptionsAdvanced::btncancelClick() {
  okMark_ = false;
  done(QDialog::Rejected);
}
