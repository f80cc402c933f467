#pragma once
// The customize dialog (定制, Ctrl+U): the board's grid set, cell size and
// background with the sets and pictures a new game may pick at random, the
// winning animation and its length, the undo mode, the sounds, and through
// "高级(&D).." the advanced options.
//
// Choices on the grid and background pages can be tried on the live board at
// once. OK stores everything in the preferences and in the live game. Cancel
// puts the background back as it was; a grid set or size chosen here stays on
// the board until the next start, since only OK stores it.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "board/board_background.h"
#include "board/random_choice_lists.h"
#include "components/advanced_form.h"
#include "dialogs/advanced_options_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBoardCanvas;
class TResourceModule;

// Tree entry kinds besides picture and set numbers.
inline constexpr int kKindHeading = 0;              // a group heading of the trees
inline constexpr int kKindCustomizedGroup = -100;   // the group "定制" of the user's pictures
inline constexpr int kKindPlaceholder = -101;       // "(Double click to add a background)"
// kKindCustomizedPicture (-102) and kKindPackPicture (-103) come with the lists.

// The pages, in notebook order.
enum TCustomizePage { kPageGeneral = 0, kPageGrid = 1, kPageBackground = 2, kPageSounds = 3 };

// What the dialog asks of the main window.
struct TCustomizeHost {
  // The first three toolbars and the menus as designed, docked at the top.
  std::function<void()> ResetBars;
  // The animation `kind` for `seconds` over the board; `finished` runs once
  // it has ended (a key or a click ends it early).
  std::function<void(const std::string& kind, int seconds, std::function<void()> finished)> RunWinningAnimation;
  // The clear-values dialog of the advanced options.
  std::function<void()> ClearValues;
  // Ends the program after a store-folder change, once the dialogs are gone.
  std::function<void()> Terminate;
};

class TfrmKCustomize : public C_TAdvancedForm {
  Q_OBJECT
public:
  // The platform's picture dialog: returns the picture chosen starting in
  // `folder`, or an empty text.
  using TPictureChooser = std::function<QString(QWidget* parent, const QString& folder, const QString& filter)>;

  // Creates the dialog with the live game's values (the loading algorithm).
  TfrmKCustomize(QWidget* owner, TBoardCanvas& canvas, const TResourceModule& module, TCustomizeHost host);

  // Before the first showing: the sound icons from the live game's flags,
  // then the page asked for.
  void PrepareFirstShowing(int page);

  // The dialog closed through the winning preview: it is to be shown again
  // once the animation has run.
  bool WinningPreviewRequested() const { return winningPreview_; }
  void ClearWinningPreview() { winningPreview_ = false; }
  QString WinningAnimationKind() const;
  int WinningAnimationSeconds() const;
  // The advanced options asked the program to end (a new store folder).
  bool TerminateRequested() const { return terminate_; }
  bool Confirmed() const { return confirmed_; }

  // The values handed to the advanced options and stored by OK.
  const TAdvancedOptions& AdvancedValues() const { return advanced_; }

  // Replace the platform's picture dialog (tests).
  void SetPictureChooser(TPictureChooser chooser) { choosePicture_ = std::move(chooser); }

  // The random-choice entries as the trees now hold them.
  std::vector<TRandomChoiceEntry> TableEntries() const;
  std::vector<TRandomChoiceEntry> BackgroundEntries() const;

  QTabWidget* pgcCustomize = nullptr;
  // "一般的(&G)"
  QPushButton* btnResetToolbar = nullptr;
  QComboBox* cboWinningAnim = nullptr;
  QPushButton* btnWinningPreview = nullptr;
  QLineEdit* edtWinningTime = nullptr;
  QWidget* spnWinningTime = nullptr;
  QToolButton* spnWinningTimeUp = nullptr;
  QToolButton* spnWinningTimeDown = nullptr;
  QGroupBox* rgUndoOptions = nullptr;
  QButtonGroup* rgUndoButtons = nullptr;
  QCheckBox* chkTBLargeIcons = nullptr;  // hidden: carried through
  QCheckBox* chkTBFlatBtn = nullptr;
  QCheckBox* chkShowToolTips = nullptr;
  QCheckBox* chkStatusbar = nullptr;
  QCheckBox* chkMainPopupMenu = nullptr;
  QCheckBox* chkPartialHiddenCard = nullptr;
  // "栅格(&G)"
  QTreeWidget* trvTiles = nullptr;
  QLabel* imgTilesBackground = nullptr;
  QComboBox* cboTileSize = nullptr;
  QPushButton* btnPreviewTiles = nullptr;
  QCheckBox* chkRandomCard = nullptr;  // hidden: the grid-set marks keep their values
  // "背景(&B)"
  QTreeWidget* trvBackGrounds = nullptr;
  QLabel* lblBackgroundName = nullptr;
  QLabel* imgBackground = nullptr;
  QCheckBox* chkRandomBackground = nullptr;
  QWidget* pnlBackgroundRandom = nullptr;
  QPushButton* btnBackgroundInclude = nullptr;
  QPushButton* btnBackgroundAll = nullptr;
  QPushButton* btnBackgroundClear = nullptr;
  QPushButton* btnCustomizedBackgounds = nullptr;
  QPushButton* btnPreviewBackgrounds = nullptr;
  QMenu* mnuBackgrounds = nullptr;
  QAction* mnuAddBackground = nullptr;
  QAction* mnuDeleteBackground = nullptr;
  // "声音(&S)"
  QTreeWidget* trvSounds = nullptr;
  QToolButton* btnSoundPlay = nullptr;
  QToolButton* btnSoundStop = nullptr;
  QPushButton* btnSounds_Add = nullptr;
  QPushButton* btnSounds_Delete = nullptr;
  QCheckBox* chkSoundsEnabled = nullptr;

  QPushButton* btnOK = nullptr;
  QPushButton* btnAdvanced = nullptr;
  QPushButton* btnCancel = nullptr;

protected:
  // Every way out (OK, Cancel, the close box) runs the closing steps; the
  // winning preview leaves the modal loop without them.
  void done(int result) override;

private:
  struct TLiveCopy {  // the live values a cancel puts back
    TBackgroundSettings Background;
    std::string ScoreType;
  };

  void CreatePages();
  void LoadValues();
  void FillTiles();
  void FillBackgrounds();
  void FillCustomizedGroup();
  void FillSounds();
  void AddPackEntries(QTreeWidget* tree, const std::string& kind);
  QTreeWidgetItem* AddEntry(QTreeWidgetItem* parent, QTreeWidget* tree, const QString& text, int kind);
  void SetMark(QTreeWidgetItem* item, char mark);
  void SetSoundEnabled(QTreeWidgetItem* item, bool enabled);

  // The grid page's choice applied to the live game, and its sample.
  void ApplyGridChoice();
  void DrawTilesSample();
  // The background page's choice shown in the sample, the toggle set.
  void ShowBackgroundChoice();
  // The chosen entries applied to the live game's background and the board
  // redrawn (the preview, and the closing with `restore` after a cancel).
  void PreviewOnBoard();
  void ApplyToBoard();
  void SetBackgroundFromEntry(const QTreeWidgetItem* item);
  // Writes the four set and picture keys for the chosen entries; returns the
  // values they had.
  std::vector<std::string> WriteChosenKeys();
  void RestoreChosenKeys(const std::vector<std::string>& values);
  std::string ChosenSizeCode() const;
  int ChosenSetNumber() const;
  std::string ChosenAdditionalGridSet() const;
  std::string ChosenCustomizedBackground() const;
  std::string ChosenAdditionalBackground() const;

  void cboWinningAnimChange();
  void edtWinningTimeChange();
  void StepWinningTime(int step);
  void btnWinningPreviewClick();
  void btnResetToolbarClick();
  void btnAdvancedClick();
  void chkRandomBackgroundClick();
  void btnBackgroundIncludeClick();
  void MarkAllBackgrounds(const char* question, char mark);
  void AddCustomizedBackground();
  void DeleteCustomizedBackground();
  void trvBackGroundsDblClick(QTreeWidgetItem* item);
  void ShowSoundChoice();
  void SetChosenSoundEnabled(bool enabled);
  void chkSoundsEnabledClick();
  void PlayChosenSound();
  void btnOKClick();
  bool WritePreferences();

  TBoardCanvas& canvas_;
  const TResourceModule& module_;
  TCustomizeHost host_;
  TPictureChooser choosePicture_;
  TLiveCopy copy_;
  TAdvancedOptions advanced_;
  std::string gpFolder_;
  bool gridChanged_ = false;  // the set or size on the board changed here
  bool confirmed_ = false;
  bool winningPreview_ = false;
  bool terminate_ = false;
  bool loading_ = true;
  bool closing_ = false;
};

// The main window's command: the dialog shown modally on `page`, shown again
// after each winning preview, and the program ended when the advanced options
// asked for it.
void ShowCustomizeDialog(QWidget* owner, TBoardCanvas& canvas, const TResourceModule& module,
                         const TCustomizeHost& host, int page = kPageGeneral);
