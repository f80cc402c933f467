#pragma once
// The advanced options dialog, opened from the customize dialog: which
// confirmations are shown, what becomes of an unfinished game on closing,
// whether statistics are kept, the store folder and the board's pointer.
//
// It works on values the customize dialog hands in and takes back only when
// the dialog ended with OK; the customize dialog stores them when it is
// itself confirmed. The store folder is the exception: it is written here at
// once and the program is asked to end, since the new folder only counts
// from the next start.
#include <QString>
#include <functional>

#include "components/advanced_form.h"

class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class TGameQuestions;
class TResourceModule;

// The values handed in and taken back.
struct TAdvancedOptions {
  bool ConfirmQuit = true;
  bool ConfirmQuitGame = false;
  bool ConfirmEnterHiScores = true;
  bool ShowGameWonDialog = true;
  bool TipsStartUp = true;
  bool DisableStatistics = false;
  bool ConfirmSaveAndExit = false;  // ask about an unfinished game on closing
  int ConfirmSaveAndExitType = 1;   // without asking: 0 give it up, 1 hold it
  int Cursor = 10;                  // the pointer choice, 10..15
};

// The pointer choices in list order; the stored value of entry i is 10 + i.
inline constexpr int kPointerChoiceCount = 6;
inline constexpr int kFirstPointerValue = 10;
inline constexpr int kPointerIconSize = 35;

class TfrmKOptionsAdvanced : public C_TAdvancedForm {
  Q_OBJECT
public:
  // The platform's folder browser (folders only): returns the folder chosen
  // starting from `start`, or an empty text when none was.
  using TFolderBrowser = std::function<QString(QWidget* parent, const QString& start)>;

  // Questions go to `questions`. The store folder is read from the
  // application's configuration.
  TfrmKOptionsAdvanced(QWidget* owner, const TResourceModule& module, TGameQuestions& questions);

  // Handing in, before showing.
  void SetValues(const TAdvancedOptions& values);
  // Taking back: the controls' values (read them only when OkMark() holds).
  TAdvancedOptions Values() const;
  bool OkMark() const { return okMark_; }

  // The clear-values dialog run by btnClearValues (disabled without one).
  void SetClearValuesCommand(std::function<void()> command);
  // Replace the platform's folder browser (tests).
  void SetFolderBrowser(TFolderBrowser browser) { browseFolder_ = std::move(browser); }
  // What ends the program after a store-folder change; by default the
  // application's event loops are left, so the open dialogs end as if
  // cancelled and the program stops.
  void SetTerminateRequest(std::function<void()> terminate) { terminate_ = std::move(terminate); }

  QTabWidget* pgcOptions = nullptr;
  // "对话框(&D)"
  QCheckBox* chkConfirmOnExit = nullptr;
  QCheckBox* chkConfirmQuitGame = nullptr;
  QCheckBox* chkConfirmEnterHiScores = nullptr;
  QCheckBox* chkConfirmGameWon = nullptr;
  QCheckBox* chkShowTipsOfTheDay = nullptr;  // hidden, carried through
  // "保留及退出(&H)"
  QRadioButton* rbSaveAndExitSignal = nullptr;
  QRadioButton* rbSaveAndExitNone = nullptr;
  QComboBox* cboSaveAndExitNone = nullptr;
  // "统计(&S)"
  QCheckBox* chkDisableStatistics = nullptr;
  QPushButton* btnClearValues = nullptr;
  // "保存文件夹"
  QWidget* tabStoreFolder = nullptr;
  QRadioButton* chkFolderDefault = nullptr;
  QRadioButton* chkFolderOther = nullptr;
  QGroupBox* grbFolder = nullptr;
  QStackedWidget* nbFolder = nullptr;
  QPlainTextEdit* memDataFolder = nullptr;
  QLineEdit* edtFolderOther = nullptr;
  QPushButton* btnBrowseFolder = nullptr;
  // "指针(&P)"
  QListWidget* lvCursors = nullptr;

  QPushButton* btnOK = nullptr;
  QPushButton* btncancel = nullptr;

private:
  void FormCreate();
  void rbSaveAndExitSignalClick();
  void rbSaveAndExitNoneClick();
  void chkFolderDefaultClick();
  void chkFolderOtherClick();
  void btnBrowseFolderClick();
  void btnClearValuesClick();
  void btnOKClick();
  void btncancelClick();
  // Back to the store-folder page, the dialog staying open.
  void ShowStoreFolderPage();

  TGameQuestions& questions_;
  TFolderBrowser browseFolder_;
  std::function<void()> terminate_;
  std::function<void()> clearValues_;
  bool okMark_ = false;
  // The store-folder choice and the other folder's text at opening.
  bool folderOtherAtOpening_ = false;
  QString folderTextAtOpening_;
};
