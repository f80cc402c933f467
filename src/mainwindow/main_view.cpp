#include "mainwindow/main_view.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "board/board_canvas.h"
#include "board/winning_animation_player.h"
#include "components/msg_advice.h"
#include "dialogs/hi_score_dialog.h"
#include "dialogs/hold_and_exit_dialog.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"
#include "storage/preferences.h"

namespace {

// A won game waits this long before the animation's input filter goes on.
constexpr int kAnimationStartDelay = 200;

// Where the animation's tiles fly. The canvas is the client area, its free
// area the whole canvas; the outer size adds what the window's frame adds,
// as the frame lies around a client area that holds the bars.
TAnimationArea AnimationArea(const TfrmKMain& window, const TBoardCanvas& canvas) {
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QRect free = canvas.Renderer().FreeBoardArea();
  TAnimationArea area;
  area.ClientWidth = canvas.width();
  area.ClientHeight = canvas.height();
  area.Width = area.ClientWidth + std::max(0, frame.width());
  area.Height = area.ClientHeight + std::max(0, frame.height());
  area.Top = free.top();
  area.Bottom = free.top() + free.height();
  return area;
}

}  // namespace

void WaitWithoutInput(int milliseconds) {
  if (milliseconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QStringList FileDialogFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    // The pattern after the bar is what counts; the name keeps its own text.
    QString name = parts[i];
    const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    if (!name.contains(QLatin1Char('('))) name += QStringLiteral(" (") + pattern + QLatin1Char(')');
    filters << name;
  }
  if (filters.isEmpty() && !filter.empty()) filters << QString::fromStdString(filter);
  return filters;
}

QString GameFileDialogFolder(const std::string& folder) {
  // A folder that does not exist would leave the dialog in the working
  // folder of the process, which the player never chose.
  const QString chosen = QString::fromStdString(folder);
  if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) return chosen;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

TMainView::TMainView(TfrmKMain& window)
    : window_(window),
      animation_(std::make_unique<TWinningAnimationPlayer>(window.Game(), window.Canvas().Renderer(),
                                                           [&window] { window.Canvas().ShowBoard(); })) {}

TMainView::~TMainView() = default;

TMsgAnswer TMainView::ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons) {
  if (buttons == TMsgButtons::OK && std::find(passedOver_.begin(), passedOver_.end(), text) != passedOver_.end())
    return TMsgAnswer::OK;
  return ShowMessageBox(&window_, text, icon, buttons);
}

void TMainView::SetBusyCursor(bool busy) {
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

bool TMainView::ShowAdvisoryMessage(const std::string& text, int page) {
  return ShowAdviceWindow(&window_, window_.Module(), text, page);
}

void TMainView::RedrawCell(int column, int row) { window_.Canvas().Renderer().RedrawCell(column, row); }
// A full redraw follows every game set-up, where the selection is set anew
// without being moved.
void TMainView::RedrawBoard(bool showSolution) {
  window_.Canvas().RedrawAll(showSolution, true);
  window_.RefreshSuggestMoveCommand();
}

void TMainView::ShowSelection(int column, int row) {
  window_.Canvas().ShowSelection(column, row);
  window_.RefreshSuggestMoveCommand();
}
void TMainView::ShowBoard() { window_.Canvas().ShowBoard(); }

void TMainView::SetStatusPanel(int panel, const std::string& text) {
  window_.SetStatusPanel(panel, QString::fromStdString(text));
}

void TMainView::RepaintStatusBar() { window_.RepaintStatusBar(); }
void TMainView::PlaySound(const std::string& name) { window_.Canvas().PlaySound(name); }
void TMainView::Beep() { QApplication::beep(); }
void TMainView::ShowNumberPopUp(int x, int y) { window_.Canvas().ShowNumberPopUp(x, y); }

void TMainView::ShowValidMovesHint(int column, int row, const std::vector<int>& digits) {
  window_.Canvas().ShowValidMovesHint(column, row, digits);
}

void TMainView::SetPauseInputFilter(bool on) { window_.Canvas().SetPauseInputFilter(on); }
void TMainView::ShowPauseScreen() { window_.Canvas().ShowPauseScreen(); }
void TMainView::EndPauseScreen() { window_.Canvas().EndPauseScreen(); }

void TMainView::ShowHiScoreDialog(THiScoreDialogMode mode, int row, int level, const std::string& caption) {
  ::ShowHiScoreDialog(&window_, window_.Game(), window_.Module(), mode, row, level, caption);
}

void TMainView::ShowBusyCursorFor(int milliseconds) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  WaitWithoutInput(milliseconds);
  QApplication::restoreOverrideCursor();
}

void TMainView::RepaintWindow() { window_.repaint(); }

void TMainView::SetWindowCaption(const std::string& caption) {
  window_.setWindowTitle(QString::fromStdString(caption));
}

void TMainView::EnableGameCommands(bool enabled) { window_.EnableGameCommands(enabled); }
void TMainView::ClearSelectionHalo() { window_.Canvas().Renderer().ClearSelectionHalo(); }

// The number buttons are plain push buttons: none of them stays down, so
// there is nothing to release.
void TMainView::ReleaseNumberButtons() {}

void TMainView::PickRandomBackground() { window_.Canvas().PickRandomBackground(); }
void TMainView::CheckLevelMenuItem(int level) { window_.CheckLevelMenuItem(level); }
int TMainView::CheckedLevelMenuItem() { return window_.CheckedLevelMenuItem(); }

void TMainView::SetLevelButtonCaption(const std::string& caption) {
  window_.SetLevelButtonCaption(QString::fromStdString(caption));
}

// The wait is held, not spent handling messages: nothing the player does in
// it runs a command, and a press in it reaches the filter once that is on.
void TMainView::BeginWinningAnimation() {
  QThread::msleep(kAnimationStartDelay);
  window_.Canvas().SetAnimationInputFilter(true);
}

void TMainView::RunWinningAnimation(std::function<void()> finished) {
  const TPreferences prefs = Preferences();
  RunWinningAnimation(prefs.Read(Pref::Winning_Animations), prefs.Read(Pref::Winning_Animations_Time),
                      std::move(finished));
}

void TMainView::RunWinningAnimation(const std::string& kind, int seconds, std::function<void()> finished) {
  window_.activateWindow();  // the keys go to the main window, whose filter ends the animation
  animation_->Run(kind, seconds, AnimationArea(window_, window_.Canvas()), [this, finished = std::move(finished)] {
    window_.Canvas().SetAnimationInputFilter(false);
    if (finished) finished();
  });
}

// Closed with no game in progress, the dialog leaves only the background.
void TMainView::ShowGameWonDialog() {
  window_.ShowGameWonDialog();
  if (!window_.Game().Playing) window_.Canvas().ShowBackgroundOnly();
}
void TMainView::CloseMainWindow() { window_.CloseAfterAnimation(); }

bool TMainView::ChooseGameFile(TGameFileDialog& dialog) {
  QFileDialog box(&window_, QString::fromStdString(dialog.Title));
  box.setAcceptMode(dialog.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  box.setFileMode(dialog.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The game asks its own replace question.
  box.setOption(QFileDialog::DontConfirmOverwrite, true);
  box.setNameFilters(FileDialogFilters(dialog.Filter));
  if (!dialog.DefaultExtension.empty()) box.setDefaultSuffix(QString::fromStdString(dialog.DefaultExtension));
  box.setDirectory(GameFileDialogFolder(dialog.Folder));
  if (!dialog.FileName.empty()) box.selectFile(QString::fromStdString(dialog.FileName));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  dialog.FileName = box.selectedFiles().first().toStdString();
  return true;
}

THoldAndExitChoice TMainView::ShowHoldAndExitDialog() { return ::ShowHoldAndExitDialog(&window_, window_.Module()); }
