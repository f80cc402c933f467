#pragma once
// The base form of every dialog of the game. Its one job is the font
// fallback: the dialogs are designed in "Tahoma", 12 pixels high; where
// "Tahoma" is not installed the form and its labels, group boxes, buttons,
// panels, combo boxes, grids and notebooks that were designed with their own
// "Tahoma" switch to "MS Sans Serif" while the dialog is created. Other kinds
// of controls (check boxes, for one) keep the font they were given.
//
// Whether "Tahoma" is installed is looked up once per process, at the first
// dialog created. Neither name is a font of a Linux desktop, so both are
// mapped to the CJK sans-serif face the game ships with (font substitution):
// the names stay as designed and the Chinese texts render in Noto Sans CJK.
//
// F1 in any dialog asks the application's help handler, as in the main
// window.
#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

class QKeyEvent;

inline constexpr const char* kDesignFontName = "Tahoma";
inline constexpr const char* kFallbackFontName = "MS Sans Serif";
inline constexpr int kDesignFontPixels = 12;

// The design font of the dialogs, 12 pixels high (bold for headings).
QFont DesignFont(bool bold = false);
// Maps "Tahoma" and "MS Sans Serif" to the installed sans-serif faces that
// cover Chinese; idempotent. The dialogs and the balloon call it.
void InstallFontSubstitutes();

class C_TAdvancedForm : public QDialog {
  Q_OBJECT
public:
  explicit C_TAdvancedForm(QWidget* owner);

  // Is "Tahoma" installed? Searched in the font list at the first call, then
  // remembered until the program ends.
  static bool TahomaInstalled();
  // How many times the font list was searched (1 after any number of dialogs).
  static int FontSearchCount();
  // Tests: forget the answer, or fix it without a search (nullopt: search
  // again at the next dialog).
  static void SetFontSearchResultForTesting(std::optional<bool> installed);

  // The application's help handler, run by F1 in any dialog (the main window
  // installs it at start-up). Without one F1 does nothing.
  static void SetHelpHandler(std::function<void()> handler);
  static void RunHelpHandler();

  // Whether the fallback has run for this form.
  bool FontFallbackDone() const { return fallbackDone_; }

protected:
  // The last step of every dialog's construction, once its controls exist.
  // Runs the fallback (once); showing the form runs it too if it has not run.
  void FormCreated();

  // Centres the form on the screen of its owner (or the primary screen)
  // each time it is shown, instead of over its owner.
  void SetCentredOnScreen(bool centred) { centredOnScreen_ = centred; }

  void setVisible(bool visible) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void ApplyFontFallback();
  bool fallbackDone_ = false;
  bool centredOnScreen_ = false;
};
