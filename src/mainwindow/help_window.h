#pragma once
// The game's help: pages of HTML beside the program (help/index.html),
// shown in a help window of our own. F1 opens it from any window of the
// game, at its first page; the help command of the main window does too.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

class QWidget;

inline constexpr const char* kHelpErrorMessage =
    "Error opening the HTML help file. Update Windows Help System - HHCTRL.OCX Library";

// The first page of the help among the game's files.
QString HelpIndexPath();

class THelpViewer : public QObject {
  Q_OBJECT
public:
  explicit THelpViewer(QObject* parent = nullptr);
  ~THelpViewer() override;

  // Shows the help window at its first page; a help file that cannot be
  // read shows the error message instead. Returns whether the help shows.
  bool Open();

  // The help window, while it exists (for tests).
  QTextBrowser* Window() const { return window_; }

  // Catches F1 in every window of the application.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QTextBrowser> window_;
};
